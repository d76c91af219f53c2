#pragma once

#include <string>

#include "framework/runtime/safe_event.h"
#include "framework/services/ads_interop.h"
#include "platform/ports/mediation.h"

namespace Klemo {

namespace ADS::Core {
class BaseBannerLifecycle;
}

/// The one way to the adverts. It starts the mediation shortly after launch, shows what is asked for, and
/// keeps `AdsInterop` in step. Whoever asks for a full-screen advert hears of its close, shown or not.
class AdsManager {
 public:
  /// Of game time, on a device.
  static constexpr float kStartDelaySeconds = 5;

  /// The start-up hook.
  static void AwakeManager();
  /// A handler that is added after the start is told at once.
  static EventAccess<const MediationReport&> onCASManagerInitialized();

  /// With `AdsInterop::AllowAdditionalAd`, whenever the enabled kinds change.
  static SafeEvent<bool>& OnAdsEnabled();
  static SafeEvent<>& OnBannerShown();
  static SafeEvent<>& OnBannerHidden();
  static SafeEvent<>& OnInterstitialShown();
  static SafeEvent<>& OnInterstitialClosed();
  static SafeEvent<>& OnRewardedShown();
  /// The reward is due.
  static SafeEvent<>& OnRewardedComplete();
  static SafeEvent<>& OnRewardedClosed();

  /// False while the mediation has not started and rewarded adverts are on, and while a full-screen advert
  /// shows. A show asked for then would be refused as an error, so what a player taps in the first moments
  /// after launch, or reaches past an advert, is not answered.
  static bool CanAskForRewarded() {
    return !AdsInterop::isFullscreenAdVisible() && (current() || !IsAdsEnabled(ADS::AdTypeFlags::Rewarded));
  }
  static bool IsAdsEnabled(ADS::AdTypeFlags types);
  /// With rewarded adverts switched off the reward is free, and so always ready.
  static bool IsAdReady(AdKind type);
  /// The network of the latest impression; empty if there was none.
  static std::string GetInfoLastActiveAd(AdKind type);

  static void ShowInterstitial();
  static bool ShowRewardedVideoAd();
  /// No interstitial is ready until the whole interval has passed again.
  static void ResetLastInterstitialTime();

  static bool GetBannerVisible();
  static BannerPosition GetAdPos();
  static Vec2 GetBannerSizeInPX();
  /// The mediation keeps a view for each size; this is the size of the one that shows. Not chosen until the
  /// mediation starts.
  static BannerSize bannerSize();
  // These three hold until the end of the scene, or until `RefreshSmallBannerForCurrentScene`.
  static void HideSmallBanner();
  static void ShowSmallBanner();
  static void SetBannerPosition(BannerPosition position);
  static void RefreshSmallBannerForCurrentScene();

  [[deprecated(
      "Please stop use any methods from AdsManager.smallBannerLifecycle. Instead, use similar methods from "
      "the AdsManager.")]] static Ref<ADS::Core::BaseBannerLifecycle>
  smallBannerLifecycle();

  // For the rest of this library. The first three are empty until the mediation has started.
  static Ref<MediationManager> current();
  /// Serves interstitials only, and exists only if the preset has a second manager.
  static Ref<MediationManager> promo();
  static Ref<BannerView> bannerView();
  static Ref<ADS::Core::BaseBannerLifecycle> bannerLifecycle();
  static void SetBannerLifecycle(ADS::Core::BaseBannerLifecycle& lifecycle);
  static void SetBannerActiveInternal(bool active);
  /// True also if a full-screen advert is showing already.
  static bool ShowInternal(AdKind type, Ref<MediationManager> manager);
};

namespace ADS {
using Klemo::AdsManager;
using platform::AdKind;
using platform::BannerPosition;
}  // namespace ADS

}  // namespace Klemo
