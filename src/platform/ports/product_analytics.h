#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ports/port.h"

namespace platform {

struct ProductAnalyticsActivation {
  /// Never log it.
  std::string api_key;
  bool logs = false;
  bool first_activation_as_update = false;
};

/// What one advert earned.
struct AdRevenue {
  enum class AdType { Banner = 0, Interstitial = 1, Rewarded = 4 };

  double amount = 0;
  std::string currency;
  std::string network;
  std::string unit_id;
  std::string unit_name;
  AdType ad_type = AdType::Banner;
  std::string precision;
};

inline std::string_view NameOf(AdRevenue::AdType type) {
  using enum AdRevenue::AdType;
  return type == Banner ? "Banner" : type == Interstitial ? "Interstitial" : "Rewarded";
}

/// The service that counts how the game is used. It drops what is reported before its activation, and a
/// report never throws.
class ProductAnalyticsPort : public Port {
 public:
  virtual void Activate(const ProductAnalyticsActivation& activation) = 0;
  /// The parameters are the text of a JSON object.
  virtual void ReportEvent(const std::string& name, const std::optional<std::string>& parameters) = 0;
  virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace platform
