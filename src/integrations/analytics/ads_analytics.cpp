/*
 * Waits for the mediation manager, then hooks counters and revenue reports to the events of its
 * banner, interstitial and rewarded adverts. OnActive subscribes to two start-up events, and each
 * of their handlers removes itself when it runs. The load handlers number the loads and set the
 * flags that the show handlers read to choose what to count. All reports leave through
 * AnalyticsManager, which applies the remote switch and the list of allowed event names.
 */
#include "integrations/analytics/ads_analytics.h"

#include "ads/ads_manager.h"
#include "integrations/analytics/product_reporter.h"
#include "integrations/remote/fetch_controller.h"
#include "platform/core/json.h"

namespace Game::Scripts::AppMetrica {
namespace {

using FirebaseRemote::ConfigKey;
using FirebaseRemote::FBRController;
using FirebaseRemote::FBRemoteConfig;

constexpr int kShortIntervalGroup = 2;
constexpr int kShortIntervalSeconds = 25;

// Count("show_banner", 3) sends ads_counter with {"show_banner": "3"}; the value always travels as
// text.
void Count(const std::string& key, const auto& value) {
  AnalyticsManager::ReportEvent("ads_counter", AnalyticsManager::Nested({key}, fmt::format("{}", value)));
}

// The event passes only the impression, so the advert type is fixed by the template argument, one
// function for each type.
template <AdRevenue::AdType kType>
void ReportRevenue(const AdImpression& impression) {
  AnalyticsManager::ReportAdRevenue(impression, kType, /*ignoreConfig=*/false);
}

/// Never attaches a handler twice.
template <class EventType>
void Follow(EventType& event, const typename EventType::Handler& handler, bool follow = true) {
  // Removal comes first, so a repeated call still leaves one handler, and with follow false this
  // is all that happens.
  event -= handler;
  if (follow) event += handler;
}

}  // namespace

void AdsAnalytics::OnActive() {
  AdsManager::onCASManagerInitialized() += {this, &AdsAnalytics::AdsManager_onCASManagerInitialized};
  Follow(FBRController::OnRemoteLoadingDone(), {this, &AdsAnalytics::FBRController_OnRemoteLoadingDone});
}

void AdsAnalytics::OnInactive() {
  // FollowCounters dereferences both references, and neither is set before the manager has
  // arrived.
  if (_manager && _adView) FollowCounters(false);
}

// Waits for the remote values because ReportEvent drops any name they do not allow.
void AdsAnalytics::FBRController_OnRemoteLoadingDone() {
  AnalyticsManager::ReportEvent("new_session");
  FBRController::OnRemoteLoadingDone() -= {this, &AdsAnalytics::FBRController_OnRemoteLoadingDone};
}

void AdsAnalytics::AdsManager_onCASManagerInitialized(const MediationReport& report) {
  AdsManager::onCASManagerInitialized() -= {this, &AdsAnalytics::AdsManager_onCASManagerInitialized};
  _manager = report.manager;
  // The subscription is already gone here, so a report without a manager also ends the wait.
  if (!_manager) return;
  _adView = _manager->Banner(AdsManager::bannerSize());

  FollowCounters(true);
  Follow(_adView->events.impression, &ReportRevenue<AdRevenue::AdType::Banner>);
  Follow(_manager->interstitial.impression, &ReportRevenue<AdRevenue::AdType::Interstitial>);
  Follow(_manager->rewarded.impression, &ReportRevenue<AdRevenue::AdType::Rewarded>);

  // Group 2 gets 25 seconds between interstitials; for any other value the interval stays as it
  // was.
  if (FBRemoteConfig::GetValue(ConfigKey::AB_Inter_timeout) == kShortIntervalGroup) {
    Mediation().settings.interstitial_interval = kShortIntervalSeconds;
  }
}

// One list serves both directions, so whatever is attached here is also detached. Needs _manager
// and _adView to be set.
void AdsAnalytics::FollowCounters(bool follow) {
  Follow(_adView->events.load_failed, {this, &AdsAnalytics::BannerFailed}, follow);
  Follow(_adView->events.loaded, {this, &AdsAnalytics::BannerLoaded}, follow);
  Follow(AdsManager::OnBannerShown(), {this, &AdsAnalytics::BannerShown}, follow);

  AdEvents& interstitial = _manager->interstitial;
  Follow(interstitial.load_failed, {this, &AdsAnalytics::InterstitialFailed}, follow);
  Follow(interstitial.loaded, {this, &AdsAnalytics::InterstitialLoaded}, follow);
  Follow(interstitial.shown, {this, &AdsAnalytics::InterstitialShown}, follow);
  Follow(interstitial.closed, {this, &AdsAnalytics::InterstitialClosed}, follow);

  AdEvents& rewarded = _manager->rewarded;
  Follow(rewarded.load_failed, {this, &AdsAnalytics::RewardedFailed}, follow);
  Follow(rewarded.loaded, {this, &AdsAnalytics::RewardedLoaded}, follow);
  Follow(rewarded.shown, {this, &AdsAnalytics::RewardedShown}, follow);
  Follow(rewarded.closed, {this, &AdsAnalytics::RewardedClosed}, follow);
}

void AdsAnalytics::BannerFailed(const AdError& error) {
  // Any error clears the flag, so shows go uncounted until the next load, but only a missing fill
  // is reported.
  _isLoadedBanner = false;
  if (error.code == AdError::kNoFill) Count("no_fill", "Banner");
}

void AdsAnalytics::BannerLoaded() {
  ++_bannerNumber;
  _isShowBanner = false;
  _isLoadedBanner = true;
  // A banner already on screen counts as shown as soon as it loads. The flags must be set first,
  // because BannerShown tests them.
  if (AdsManager::GetBannerVisible()) BannerShown();
}

void AdsAnalytics::BannerShown() {
  // Counts one show for each load: after load 2 the first call reports 2 and sets the flag, and
  // later calls report nothing until load 3 resets it. With no banner loaded the flag is left
  // alone.
  if (_isLoadedBanner && !std::exchange(_isShowBanner, true)) Count("show_banner", _bannerNumber);
}

void AdsAnalytics::InterstitialFailed(const AdError& error) {
  // Other errors neither clear the loaded flag nor get counted.
  if (error.code != AdError::kNoFill) return;
  _isLoadedInter = false;
  Count("no_fill", "Interstitial");
}

void AdsAnalytics::InterstitialLoaded() {
  _isLoadedInter = true;
  ++_interNumber;
}

// A show before any load reports no_inter with 0; after two loads it reports before_inter with 2.
void AdsAnalytics::InterstitialShown() { Count(_isLoadedInter ? "before_inter" : "no_inter", _interNumber); }

void AdsAnalytics::InterstitialClosed() {
  Log::Info("Test_info inter  closed");
  // Carries the same number as the show, unless another interstitial was loaded in between.
  Count("after_inter", _interNumber);
}

void AdsAnalytics::RewardedFailed(const AdError& error) {
  // The same rule as for interstitials: only a missing fill changes the flag.
  if (error.code != AdError::kNoFill) return;
  _isLoadedReward = false;
  Count("no_fill", "Rewarded");
}

void AdsAnalytics::RewardedLoaded() {
  _isLoadedReward = true;
  ++_rewardNumber;
}

void AdsAnalytics::RewardedShown() { Count(_isLoadedReward ? "before_reward" : "no_reward", _rewardNumber); }

void AdsAnalytics::RewardedClosed() { Count("after_reward", _rewardNumber); }

}  // namespace Game::Scripts::AppMetrica
