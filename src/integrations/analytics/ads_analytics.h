#pragma once

#include "integrations/integrations.h"
#include "platform/ports/mediation.h"
#include "platform/scene/node.h"

namespace Game::Scripts::AppMetrica {

/// Tells product analytics how adverts load, show and earn, and applies the remote switch that shortens the
/// time between interstitials.
class AdsAnalytics final : public Component {
 private:
  void OnActive() override;
  void OnInactive() override;

  void FBRController_OnRemoteLoadingDone();
  void AdsManager_onCASManagerInitialized(const MediationReport& report);
  /// Attaches or detaches all that is counted. Revenue is reported for good.
  void FollowCounters(bool follow);

  void BannerFailed(const AdError& error);
  void BannerLoaded();
  void BannerShown();

  void InterstitialFailed(const AdError& error);
  void InterstitialLoaded();
  void InterstitialShown();
  void InterstitialClosed();

  void RewardedFailed(const AdError& error);
  void RewardedLoaded();
  void RewardedShown();
  void RewardedClosed();

  // Loads in this run.
  int _bannerNumber = 0;
  int _rewardNumber = 0;
  int _interNumber = 0;
  /// The show of the banner that is loaded has been counted.
  bool _isShowBanner = false;
  // A show does not clear these; only a failure to load does.
  bool _isLoadedBanner = false;
  bool _isLoadedReward = false;
  bool _isLoadedInter = false;

  Ref<MediationManager> _manager;
  Ref<BannerView> _adView;
};

}  // namespace Game::Scripts::AppMetrica
