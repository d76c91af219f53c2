/*
 * Starts the mediation once and then stands between it and the game: show requests go out through
 * ShowInternal, and what the mediation reports comes back to the Callback functions, which pass it
 * on as events. One State object holds everything they share. CreateManager fills it in a fixed
 * order: banner size, enabled kinds, main manager, then the handlers. Until it has run there is no
 * manager and no banner view, and the queries answer with defaults. ShowInternal raises the
 * full-screen flag in AdsInterop, and the close and failure callbacks lower it again.
 */
#include "ads/ads_manager.h"

#include <fmt/format.h>

#include "ads/banner_lifecycle.h"
#include "framework/log/klemo_debug.h"
#include "framework/runtime/awake_static.h"
#include "framework/runtime/delayed_call_handler.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/settings/klemo_settings.h"
#include "platform/ports/device.h"
#include "platform/ports/preferences.h"

namespace Klemo {
namespace {

using ADS::AdTypeFlags;
using ADS::Core::BaseBannerLifecycle;
using Listener = Action<const MediationReport&>;

constexpr auto& kLog = KlemoDebug::ADS;
constexpr AdKind kKinds[] = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded};
// An index into the preset's manager ids; the main manager is started without naming one.
constexpr int kPromoManagerIndex = 1;

struct State {
  Ref<MediationManager> current;
  Ref<MediationManager> promo;
  Ref<BannerView> banner_view;
  BannerSize banner_size = BannerSize::NotChosen;
  // Built with an explicit nullptr because the default constructor would ask AdsManager for the
  // lifecycle in force, and so reach for this State while it is still being made.
  ADS::Core::SmallBannerAdLifecycle default_lifecycle{nullptr};
  // Has to be declared after default_lifecycle, since members are initialised in the order of
  // declaration and this one refers to it.
  Ref<BaseBannerLifecycle> lifecycle = default_lifecycle;

  // Listeners that came before the start. They go to the mediation with the main setup and stay
  // queued if that start fails.
  Event<const MediationReport&> queued_listeners;
  SafeEvent<bool> on_ads_enabled;
  SafeEvent<> on_banner_shown, on_banner_hidden;
  SafeEvent<> on_interstitial_shown, on_interstitial_closed;
  SafeEvent<> on_rewarded_shown, on_rewarded_complete, on_rewarded_closed;
};

State& state() { return Static<State>::Get(); }

// Uses the kind's number as a bit position, so a kind with value 2 gives flag 4. This holds only
// while AdKind and AdTypeFlags keep matching orders; a change to one needs the same change in the
// other.
AdTypeFlags FlagOf(AdKind kind) { return AdTypeFlags(1 << static_cast<int>(kind)); }

// The two whole values are tested first, as None would otherwise give an empty string and
// Everything a list. A mix is spelled out, for example "Small, Rewarded".
std::string FlagNames(AdTypeFlags flags) {
  using enum AdTypeFlags;
  if (flags == None) return "None";
  if (flags == Everything) return "Everything";
  constexpr EnumName<AdTypeFlags> kNames[] = {
      {Small, "Small"}, {Interstitial, "Interstitial"}, {Rewarded, "Rewarded"}, {AppOpen, "AppOpen"}};
  std::string names;
  for (const auto& [flag, name] : kNames) {
    if (HasFlag(flags, flag)) names.append(names.empty() ? "" : ", ").append(name);
  }
  return names;
}

// Writer and reader of the saved network both build their key here. It contains the kind's printed
// name, so a new name would leave the stored value unread.
std::string LastNetworkKey(AdKind kind) { return fmt::format("LastActiveNetwork{}", NameOf(kind)); }

// Network "N" with creative "12" is stored as "N(12)", and as plain "N" when there is no creative.
// The next impression of the same kind overwrites it.
void CallbackSaveImpression(const AdImpression& meta) {
  Preferences::SetString(LastNetworkKey(meta.kind), meta.creative_id.empty()
                                                        ? meta.network
                                                        : meta.network + "(" + meta.creative_id + ")");
}

// Raises no event: listeners hear that the banner is shown from SetBannerActiveInternal, which
// follows the lifecycle and not the impressions.
void CallbackBannerImpression(const AdImpression& meta) {
  kLog.Log("Callback Banner Ad Shown");
  CallbackSaveImpression(meta);
}

void CallbackBannerFail(const AdError& error) {
  kLog.Log("Callback Banner Ad Failed to Show with error: {}", error.message);
}

// Runs after a real close, and also on the frame after ShowInterstitial found nothing to show, so
// a caller that waits for the close goes on in both cases.
void CallbackInterstitialClosed() {
  kLog.Log("Callback Interstitial Ad Closed");
  state().on_interstitial_closed.Invoke();
  AdsInterop::SetFullscreenAdVisible(false);
}

// The flag is lowered before the handlers run, so one that asks for another advert at once is not
// turned away as a second advert.
void CallbackInterstitialFail(const std::string& error) {
  kLog.Warning("Interstitial Ad Failed to Show: {}", error);
  AdsInterop::SetFullscreenAdVisible(false);
  state().on_interstitial_closed.Invoke();
}

// Leaves the full-screen flag alone, because the advert is still open until its close is reported.
void CallbackRewardCompleted() {
  kLog.Log("Callback Rewarded Ad Completed");
  state().on_rewarded_complete.Invoke();
}

// Serves both a failure in the mediation and a show that was not ready. Listeners get a close with
// no completion before it, which is how they tell that no reward is due.
void CallbackRewardFail(const std::string& error) {
  kLog.Warning("Rewarded Ad Failed to Show: {}", error);
  AdsInterop::SetFullscreenAdVisible(false);
  state().on_rewarded_closed.Invoke();
}

void CallbackRewardClosed() {
  kLog.Log("Callback Rewarded Ad Closed");
  // Restarted before the event, so that a handler which wants an interstitial right after the
  // rewarded advert already meets the new interval.
  AdsManager::ResetLastInterstitialTime();
  state().on_rewarded_closed.Invoke();
  AdsInterop::SetFullscreenAdVisible(false);
}

void CallEnabledAdsChanged(AdTypeFlags flags) {
  kLog.Log("Call Enabled Ads Changed to {}", FlagNames(flags));
  // Only the three kinds in kKinds are passed on, so a change to AppOpen alone reaches no manager
  // switch. There is always a current manager here, since this handler is added after the start
  // succeeded.
  for (const AdKind kind : kKinds) state().current->SetEnabled(kind, HasFlag(flags, FlagOf(kind)));
  state().on_ads_enabled.Invoke(AdsInterop::AllowAdditionalAd());
}

void CallMuteSoundsChanged(bool mute) {
  kLog.Log("Call Mute Sounds Changed to {}", mute ? "True" : "False");
  Mediation().settings.muted = mute;
}

// The first choice that is set wins: a size already in the state, then the preset's, then
// BannerSize::Banner. FollowMainManager asks for the view of this size, so this must run before
// it.
void ChooseBannerSize() {
  BannerSize& size = state().banner_size;
  if (size == BannerSize::NotChosen) size = Mediation().preset.banner_size;
  if (size == BannerSize::NotChosen) size = BannerSize::Banner;
}

/// The kinds that the player has not switched off. They may include some that the preset lacks.
AdTypeFlags DeriveEnabledKinds() {
  AdTypeFlags supported = AdTypeFlags::None;
  for (const AdKind kind : Mediation().preset.kinds) supported = supported | FlagOf(kind);
  return AdsInterop::InitAndGetAd(supported, KlemoSettings::settings().minimum_ad_types);
}

/// Empty if the mediation refuses to start.
Ref<MediationManager> StartMainManager(AdTypeFlags kinds) {
  // Either kind of failure is logged and ends in an empty result, so the game goes on without
  // adverts.
  try {
    MediationSetup setup{.on_finished = state().queued_listeners};
    for (const AdKind kind : Mediation().preset.kinds) {
      // Walking the preset's list keeps out kinds that it lacks: with Banner and Interstitial in
      // the preset and flags for Interstitial and Rewarded, only Interstitial is enabled.
      if (HasFlag(kinds, FlagOf(kind))) setup.enabled_kinds.insert(kind);
    }
    setup.extras["facebook.data_processing"] = "LDU";
    // Only an explicit denial gives "0"; a consent that is still open gives "1".
    setup.extras["facebook.advertiser_tracking"] =
        Mediation().settings.consent == AdConsent::Denied ? "0" : "1";
    return Mediation().Start(setup);
  } catch (const MediationNotSupported& e) {
    kLog.Error("{}", e.what());
  } catch (const std::exception& e) {
    kLog.Exception("Initialization", e);
  }
  return nullptr;
}

// Shared by the main and the promo manager, so an interstitial from either one ends in the same
// events and lowers the same flag.
void FollowInterstitials(MediationManager& manager) {
  manager.interstitial.show_failed += &CallbackInterstitialFail;
  manager.interstitial.closed += &CallbackInterstitialClosed;
}

void FollowMainManager(MediationManager& manager) {
  AdsInterop::OnEnabledAdsChanged() += &CallEnabledAdsChanged;
  AdsInterop::OnMuteSoundsChanged() += &CallMuteSoundsChanged;
  Mediation().settings.muted = AdsInterop::muteSounds();  // the sound may have been muted before the start

  BannerView& banner = manager.Banner(state().banner_size);
  // From here on IsAllowedToShow can find a view, which is why the lifecycle is refreshed only
  // after this function.
  state().banner_view = banner;
  banner.events.impression += &CallbackBannerImpression;
  banner.events.load_failed += &CallbackBannerFail;

  FollowInterstitials(manager);
  // Impressions are saved for the main manager only, so GetInfoLastActiveAd does not tell of the
  // promo manager's interstitials.
  manager.interstitial.impression += &CallbackSaveImpression;
  manager.rewarded.impression += &CallbackSaveImpression;
  manager.rewarded.show_failed += &CallbackRewardFail;
  manager.rewarded.completed += &CallbackRewardCompleted;
  manager.rewarded.closed += &CallbackRewardClosed;
}

void StartPromoManager() {
  state().promo =
      Mediation().Start({.manager_index = kPromoManagerIndex, .enabled_kinds = {AdKind::Interstitial}});
  FollowInterstitials(*state().promo);
}

void CreateManager() {
  MediationPort& mediation = Mediation();
  // Counts the launch as an interstitial, so that the first real one waits a whole interval.
  if (KlemoSettings::settings().interstitial_ad_startup_delay) mediation.RestartInterstitialInterval();
  mediation.settings.interstitial_for_cheaper_video = true;
  ChooseBannerSize();
  const AdTypeFlags kinds = DeriveEnabledKinds();

  State& ads = state();
  ads.current = StartMainManager(kinds);
  // After a failed start the queue is kept and no handlers are attached, and later listeners join
  // the same queue.
  if (!ads.current) return;
  // The setup has already carried these listeners to the mediation, and with a current manager
  // AddListener no longer uses the queue.
  ads.queued_listeners.Clear();
  FollowMainManager(*ads.current);

  if (mediation.settings.audience == AdAudience::Children) {
    AdsInterop::SetChildrenAudience(true);
  } else {
    ads.current->SetReturnAdsEnabled(true);
  }
  // Earlier attempts to show were refused for want of a view, so the decision for the active scene
  // is made again now.
  if (ads.lifecycle) ads.lifecycle->RestoreImpression();
  if (HasFlag(kinds, AdTypeFlags::Interstitial) &&
      std::ssize(mediation.preset.manager_ids) > kPromoManagerIndex) {
    StartPromoManager();
  }
}

// After the start, the mediation is started again with a setup that holds this listener alone, so
// the earlier ones are not handed over twice.
void AddListener(const Listener& listener) {
  if (!state().current) return state().queued_listeners += listener;
  MediationSetup setup;
  setup.on_finished += listener;
  Mediation().Start(setup);
}

void RemoveListener(const Listener& listener) { state().queued_listeners -= listener; }

}  // namespace

void AdsManager::AwakeManager() {
  AwakeStatic::Done();
  kLog.SetEnabled(Mediation().settings.debug_mode);
  if (Device::facts().in_editor) return CreateManager();
  DelayedCallHandler::DelayedCallScaled(&CreateManager, kStartDelaySeconds, /*undestroyable=*/true);
}

// Hands out the two functions and not an event, so the choice between queueing and telling at once
// is made when a listener is added.
EventAccess<const MediationReport&> AdsManager::onCASManagerInitialized() {
  return {&AddListener, &RemoveListener};
}

SafeEvent<bool>& AdsManager::OnAdsEnabled() { return state().on_ads_enabled; }
SafeEvent<>& AdsManager::OnBannerShown() { return state().on_banner_shown; }
SafeEvent<>& AdsManager::OnBannerHidden() { return state().on_banner_hidden; }
SafeEvent<>& AdsManager::OnInterstitialShown() { return state().on_interstitial_shown; }
SafeEvent<>& AdsManager::OnInterstitialClosed() { return state().on_interstitial_closed; }
SafeEvent<>& AdsManager::OnRewardedShown() { return state().on_rewarded_shown; }
SafeEvent<>& AdsManager::OnRewardedComplete() { return state().on_rewarded_complete; }
SafeEvent<>& AdsManager::OnRewardedClosed() { return state().on_rewarded_closed; }

bool AdsManager::IsAdsEnabled(AdTypeFlags types) { return HasFlag(AdsInterop::enabledAds(), types); }

bool AdsManager::IsAdReady(AdKind type) {
  // Tested before the manager, so the free reward is ready even before the mediation has started.
  // ShowInternal has the matching branch that grants it.
  if (type == AdKind::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) return true;
  if (type == AdKind::Banner) return bannerView() && bannerView()->ready();
  return current() && current()->IsReady(type);
}

std::string AdsManager::GetInfoLastActiveAd(AdKind type) {
  return Preferences::GetString(LastNetworkKey(type));
}

void AdsManager::ShowInterstitial() {
  // Put off to the next frame, so the caller finishes its own work before it hears of the close.
  if (!ShowInternal(AdKind::Interstitial, current())) NextFrameCall::Add(&CallbackInterstitialClosed);
}

bool AdsManager::ShowRewardedVideoAd() {
  if (ShowInternal(AdKind::Rewarded, current())) return true;
  NextFrameCall::Add([] { CallbackRewardFail("Not ready"); });
  return false;
}

// True means that the request is dealt with and events will follow from elsewhere; false means
// that nothing was shown and no event was raised, so the caller has to report the end itself.
bool AdsManager::ShowInternal(AdKind type, Ref<MediationManager> manager) {
  if (type != AdKind::Interstitial && type != AdKind::Rewarded) return false;
  if (AdsInterop::isFullscreenAdVisible()) {
    kLog.Error("Show {} failed: Fullscreen Ad already visible", NameOf(type));
    // With false here, the callers would queue a close or a failure, and that would lower the flag
    // under the advert that is still on the screen.
    return true;
  }
  if (type == AdKind::Rewarded && !IsAdsEnabled(AdTypeFlags::Rewarded)) {
    // Completion is queued before the close, as listeners take a close without it for a lost
    // reward. No manager is needed for this.
    NextFrameCall::Add(&CallbackRewardCompleted);
    NextFrameCall::Add(&CallbackRewardClosed);
    return true;
  }
  if (!manager) {
    kLog.Error("Show {} failed: Ads Manager bridge not created", NameOf(type));
    return false;
  }
  if (!manager->IsReady(type)) {
    kLog.Log("Show {} failed. Ad not ready.", NameOf(type));
    return false;
  }
  // The flag and the event come before Show, so that a failure reported from inside Show finds the
  // flag raised and can lower it.
  AdsInterop::SetFullscreenAdVisible(true);
  (type == AdKind::Interstitial ? OnInterstitialShown() : OnRewardedShown()).Invoke();
  kLog.Log("Call Show {}", NameOf(type));
  manager->Show(type);
  return true;
}

void AdsManager::ResetLastInterstitialTime() { Mediation().RestartInterstitialInterval(); }

bool AdsManager::GetBannerVisible() { return bannerLifecycle() && bannerLifecycle()->IsVisible(); }

BannerPosition AdsManager::GetAdPos() {
  return bannerView() ? bannerView()->position() : BannerPosition::BottomCenter;
}

Vec2 AdsManager::GetBannerSizeInPX() { return bannerView() ? bannerView()->rect().size() : Vec2(0); }

BannerSize AdsManager::bannerSize() { return state().banner_size; }

// State has a default lifecycle from its creation, so these requests can be made before the
// mediation starts. They are remembered and take effect once there is a view, unless a fade
// forgets them first.
void AdsManager::HideSmallBanner() { bannerLifecycle()->Hide(); }
void AdsManager::ShowSmallBanner() { bannerLifecycle()->Show(); }
void AdsManager::SetBannerPosition(BannerPosition position) {
  bannerLifecycle()->SetPositionInternal(position);
}
void AdsManager::RefreshSmallBannerForCurrentScene() { bannerLifecycle()->RefreshForCurrentScene(); }

void AdsManager::SetBannerActiveInternal(bool active) {
  // Without a view, a request to activate is reported as hidden. The event goes out before the
  // view itself is switched.
  const bool shown = active && bannerView();
  (shown ? OnBannerShown() : OnBannerHidden()).Invoke();
  if (bannerView()) bannerView()->SetActive(shown);
}

Ref<BaseBannerLifecycle> AdsManager::smallBannerLifecycle() { return bannerLifecycle(); }
Ref<MediationManager> AdsManager::current() { return state().current; }
Ref<MediationManager> AdsManager::promo() { return state().promo; }
Ref<BannerView> AdsManager::bannerView() { return state().banner_view; }
Ref<BaseBannerLifecycle> AdsManager::bannerLifecycle() { return state().lifecycle; }
void AdsManager::SetBannerLifecycle(BaseBannerLifecycle& lifecycle) { state().lifecycle = lifecycle; }

}  // namespace Klemo
