#pragma once

#include <map>
#include <memory>
#include <optional>

#include "host/ads/advert_supply.h"
#include "host/ads/placeholder_card.h"

namespace host {

/// A mediation whose only network is the device itself, and whose adverts are placeholders. It is tagged for
/// children, and sends nothing anywhere.
class LocalMediation final : public platform::MediationPort {
 public:
  static constexpr int kInterstitialIntervalSeconds = 45;

  LocalMediation();
  ~LocalMediation() override;

  platform::MediationManager& Start(const platform::MediationSetup& setup) override;
  void RestartInterstitialInterval() override;
  void ValidateIntegration() override;
  void Poll() override;

  /// The full-screen advert that is showing, if one is.
  platform::Ref<PlaceholderCard> card() const { return card_ && card_->active() ? card_ : nullptr; }
  bool banner_on_screen() const;

  AdScript script;

 private:
  class Manager;

  bool interval_passed() const;

  std::map<int, std::unique_ptr<Manager>> managers_;
  platform::Ref<PlaceholderCard> card_;
  /// On the unscaled clock.
  std::optional<double> interval_began_;
};

}  // namespace host
