#pragma once

#include <exception>
#include <optional>
#include <set>
#include <string>

#include "platform/ports/mediation.h"

namespace host {

/// What a test can make the local advert network do.
struct AdScript {
  /// Thrown by the start of a manager.
  std::exception_ptr start_failure;
  /// Kinds that fail to load, as all do while the device is offline.
  std::set<platform::AdKind> no_fill;
  /// The next full-screen advert fails to show, with this error.
  std::optional<std::string> show_failure;
  std::string creative_id = "rainbow";
};

/// Keeps one advert of a kind in stock: loads it after a moment, and tries again after a failure.
class AdvertSupply {
 public:
  // In real time.
  static constexpr float kLoadSeconds = 1;
  static constexpr float kRetrySeconds = 10;

  AdvertSupply(platform::AdKind kind, platform::AdEvents& events, const AdScript& script)
      : kind_(kind), events_(events), script_(script) {}

  /// While it is not polled, nothing loads.
  void Poll();
  bool loaded() const { return loaded_; }
  /// Uses the advert up.
  void Take() { loaded_ = false; }
  void ReportImpression(const std::string& manager_id) const;

 private:
  platform::AdKind kind_;
  platform::AdEvents& events_;
  const AdScript& script_;
  bool loaded_ = false;
  float seconds_left_ = kLoadSeconds;
};

}  // namespace host
