/*
 * Runs the advert manager, its part in scene changes and the hidden window's advert page inside a
 * staged application, where a card on screen plays each fullscreen advert. The fixture launches
 * into the menu and notes the manager's events in `heard`, so that a test can check their order as
 * well as the state they leave. Tests steer the mediation through its settings, its script and the
 * reachability, then let frames run. Visit makes a whole scene change; a test that must look into
 * the middle of one calls SwitchToScene and waits for the moment itself.
 */
#include <gmock/gmock.h>

#include "ads/ads_manager.h"
#include "ads/banner_lifecycle.h"
#include "ads/banner_listener.h"
#include "ads/install.h"
#include "ads/interstitial_offers.h"
#include "framework/devmenu/hidden_information.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/ads_interop.h"
#include "framework/ui/service_fade.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/ports/preferences.h"
#include "platform/ui/input_field.h"
#include "support/controls.h"
#include "support/framework_stage.h"

namespace Klemo::ADS {
namespace {

using SceneManagement::SceneLoaderBase;
using testing::ElementsAre;
using testing::IsEmpty;

/// No interstitial may follow the menu.
class Between final : public Core::InterstitialAdsBaseOffer {
 public:
  // These are the scenes that an interstitial may not follow. InitScene is refused as well, though
  // it is not listed.
  SceneSet ScenesList() const override { return {"MainMenu"}; }
};

/// Keeps the banner up at the top while the screen is dark, and has a listener that fails.
class TopWhileDark final : public Core::SmallBannerAdLifecycle {
 public:
  std::vector<BannerPosition> moves;

 private:
  BannerPosition GetPositionOnScreenFade() const override { return BannerPosition::TopCenter; }
  // Notes the position before it throws, so the list is complete although every call fails.
  void OnPositionChanged(BannerPosition position) override {
    moves.push_back(position);
    throw std::runtime_error("no room");
  }
};

class AdsTest : public support::FrameworkStage {
 protected:
  void Install(Application& app) override {
    FrameworkStage::Install(app);
    ADS::Install(app);
    // A scene with a main camera and a panel collider, both of which the collider test looks up.
    app.AddScene("Dorla", [](Scene& scene) {
      Node& camera = scene.AddRoot("Camera");
      camera.tag = Camera::kMainTag;
      camera.Add<Camera>();
      scene.AddRoot("Panel").Add<Core::BannerPannelCollider>();
    });
  }

  /// Launches into the menu, and listens to the advert manager.
  void OpenMenu() {
    Launch();
    Step();  // the first transition starts a frame later
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(Settle(), "MainMenu");
    // The handlers keep only the pointer, so `what` must be a string literal, which outlives them.
    const auto note = [this](const char* what) {
      return Action<>{this, [this, what] { heard.push_back(what); }};
    };
    AdsManager::OnInterstitialShown() += note("interstitial shown");
    AdsManager::OnInterstitialClosed() += note("interstitial closed");
    AdsManager::OnRewardedShown() += note("rewarded shown");
    AdsManager::OnRewardedComplete() += note("rewarded complete");
    AdsManager::OnRewardedClosed() += note("rewarded closed");
  }

  /// Also waits for the mediation and lets its adverts load.
  void OpenMenuWithAdverts() {
    OpenMenu();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(AdsManager::current()); }));
    RunFor(2);
  }

  std::string Settle() {
    // The change is over when nothing loads and the fade's node is off; no fade at all counts as
    // off. This is an EXPECT because an ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(RunUntil([] {
      const auto fade = ServiceFade::Instance();
      return !SceneLoaderBase::IsLoadingLevel() && (!fade || !fade->node().active_self());
    }));
    return SceneLoaderBase::GetCurrentSceneName();
  }

  std::string Visit(const std::string& scene) {
    SceneLoaderBase::SwitchToScene(scene);
    return Settle();
  }

  /// Waits for the card's countdown, and closes it.
  void CloseCard(float after_seconds) {
    ASSERT_TRUE(adverts().card());
    // The wait decides whether a rewarded advert pays: closed after 1 second it earns nothing, but
    // half a second past `kRewardedSeconds` it does.
    RunFor(after_seconds);
    Tap(adverts().card()->close_button());
    Step(2);
  }

  // Holds the events in order since OpenMenu. Tests compare the whole list, so one that looks at a
  // second advert on its own clears it first.
  std::vector<std::string> heard;
};

TEST_F(AdsTest, BeforeTheMediationStartsEveryCallerStillHearsBack) {
  OpenMenu();
  EXPECT_FALSE(AdsManager::current());
  AdsManager::ShowInterstitial();
  EXPECT_FALSE(AdsManager::ShowRewardedVideoAd());
  // The answers come a frame later, not from within the call, so the list is still empty here.
  EXPECT_THAT(heard, IsEmpty());
  Step();
  EXPECT_THAT(heard, ElementsAre("interstitial closed", "rewarded closed"));
  // One line for each of the two calls.
  EXPECT_EQ(TakeLogged("failed: Ads Manager bridge not created"), 2);
  EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());

  // It starts after five seconds of game time, tagged for children, and holds interstitials back a while.
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(AdsManager::current()); }));
  EXPECT_NEAR(Time::now(), AdsManager::kStartDelaySeconds, 0.1f);
  EXPECT_TRUE(AdsInterop::isChildrenAudience());
  RunFor(2);
  EXPECT_TRUE(AdsManager::IsAdReady(AdKind::Rewarded));
  // The rewarded advert has loaded in these two seconds, so it is the interval that holds the
  // interstitial back, not a slow start.
  EXPECT_FALSE(AdsManager::IsAdReady(AdKind::Interstitial));
  AdsManager::ShowInterstitial();
  Step(2);
  // A refused show raises the close without a shown before it, so a caller that waits for the
  // close can go on. The first two entries are left from the calls above.
  EXPECT_THAT(heard, ElementsAre("interstitial closed", "rewarded closed", "interstitial closed"));
  EXPECT_FALSE(adverts().card());
}

TEST_F(AdsTest, OnlyARewardedAdvertWatchedToItsEndRewards) {
  OpenMenuWithAdverts();
  EXPECT_TRUE(AdsManager::CanAskForRewarded());
  ASSERT_TRUE(AdsManager::ShowRewardedVideoAd());
  EXPECT_TRUE(AdsInterop::isFullscreenAdVisible());
  EXPECT_FALSE(AdsManager::CanAskForRewarded());
  EXPECT_TRUE(AdsManager::ShowRewardedVideoAd());  // one is already on screen
  EXPECT_EQ(TakeLogged("Show Rewarded failed: Fullscreen Ad already visible"), 1);
  Step(2);
  CloseCard(1);
  // Closed too early, it raises no complete between shown and closed.
  EXPECT_THAT(heard, ElementsAre("rewarded shown", "rewarded closed"));
  EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
  EXPECT_TRUE(AdsManager::CanAskForRewarded());

  heard.clear();
  // Gives the next rewarded advert time to load.
  RunFor(2);
  ASSERT_TRUE(AdsManager::ShowRewardedVideoAd());
  Step(2);
  CloseCard(host::PlaceholderCard::kRewardedSeconds + 0.5f);
  // The reward is heard before the close, so a listener to the close already knows how it went.
  EXPECT_THAT(heard, ElementsAre("rewarded shown", "rewarded complete", "rewarded closed"));
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdKind::Rewarded), "Placeholder(rainbow)");
}

TEST_F(AdsTest, AFailedShowClosesAndOfflineThereIsNoFill) {
  OpenMenuWithAdverts();
  // Without an interval, readiness depends only on whether an advert has loaded.
  adverts().settings.interstitial_interval = 0;
  adverts().script.show_failure = "Broken";
  ASSERT_TRUE(AdsManager::IsAdReady(AdKind::Interstitial));
  AdsManager::ShowInterstitial();
  Step(2);
  // The failed show still raises both events, so whatever stopped at the first is set going by the
  // second, although no card ever came up.
  EXPECT_THAT(heard, ElementsAre("interstitial shown", "interstitial closed"));
  EXPECT_FALSE(AdsInterop::isFullscreenAdVisible());
  EXPECT_FALSE(adverts().card());

  facts().reachability = Reachability::NotReachable;
  // Outlasts a retry, so that the supply has met the changed reachability before the check. The
  // wait after the network returns does the same.
  RunFor(host::AdvertSupply::kRetrySeconds + 2);
  EXPECT_FALSE(AdsManager::IsAdReady(AdKind::Interstitial));
  facts().reachability = Reachability::LocalNetwork;
  RunFor(host::AdvertSupply::kRetrySeconds + 2);
  EXPECT_TRUE(AdsManager::IsAdReady(AdKind::Interstitial));
}

TEST_F(AdsTest, TheBannerFollowsTheScenesAndTheRequestsHoldUntilTheNextChange) {
  OpenMenuWithAdverts();
  EXPECT_FALSE(adverts().banner_on_screen());  // never in the menu
  EXPECT_EQ(Visit("Dorla"), "Dorla");
  // Time for the first banner to load; the later visits need no such wait.
  RunFor(2);
  EXPECT_TRUE(adverts().banner_on_screen());
  EXPECT_TRUE(AdsManager::GetBannerVisible());
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomCenter);

  AdsManager::HideSmallBanner();
  EXPECT_FALSE(adverts().banner_on_screen());
  // Hiding held for Dorla only, so the next scene shows its banner again without being asked.
  EXPECT_EQ(Visit("Game"), "Game");
  EXPECT_TRUE(adverts().banner_on_screen());

  // Asked behind the fade, it counts for the scene that follows.
  SceneLoaderBase::SwitchToScene("MainMenu");
  // Loading alone is not enough, as the old scene's banner may still be up when it begins. Once
  // the banner has gone, the requests below fall behind the fade.
  ASSERT_TRUE(
      RunUntil([this] { return SceneLoaderBase::IsLoadingLevel() && !adverts().banner_on_screen(); }));
  AdsManager::ShowSmallBanner();
  AdsManager::SetBannerPosition(BannerPosition::TopCenter);
  EXPECT_EQ(Settle(), "MainMenu");
  EXPECT_TRUE(adverts().banner_on_screen());
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopCenter);
  // Drops both requests in favour of the scene's own rule, which in the menu means no banner.
  AdsManager::RefreshSmallBannerForCurrentScene();
  EXPECT_FALSE(adverts().banner_on_screen());
}

TEST_F(AdsTest, ALifecycleMayKeepTheBannerUpBehindTheFade) {
  OpenMenuWithAdverts();
  EXPECT_EQ(Visit("Dorla"), "Dorla");
  RunFor(2);
  ASSERT_TRUE(adverts().banner_on_screen());
  const TopWhileDark& lifecycle = Static<TopWhileDark>::Get();
  ASSERT_EQ(AdsManager::bannerLifecycle().get(), &lifecycle);

  SceneLoaderBase::SwitchToScene("Game");
  // Stops in the middle of the change, so the next two checks see the banner up while the scene
  // still loads.
  ASSERT_TRUE(RunUntil([] { return AdsManager::GetAdPos() == BannerPosition::TopCenter; }));
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_TRUE(adverts().banner_on_screen());
  EXPECT_EQ(Settle(), "Game");
  EXPECT_TRUE(adverts().banner_on_screen());
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomCenter);
  // One move as the screen goes dark and one as it clears, with no repeat in between.
  EXPECT_THAT(lifecycle.moves, ElementsAre(BannerPosition::TopCenter, BannerPosition::BottomCenter));
  // Each move's listener threw, and neither failure kept the change from finishing.
  EXPECT_EQ(TakeLogged("On position changed"), 2);
}

TEST_F(AdsTest, AnInterstitialFollowsAnAllowedSceneAndHoldsTheChangeUntilItCloses) {
  OpenMenuWithAdverts();
  adverts().settings.interstitial_interval = 0;
  SceneLoaderBase::AddOffer(std::make_shared<Between>());
  ASSERT_TRUE(AdsManager::IsAdReady(AdKind::Interstitial));
  // Asked directly for its rules; the one that the loader consults is the shared instance added
  // above.
  Between offer;
  EXPECT_FALSE(offer.CanBeShown("InitScene"));
  EXPECT_FALSE(offer.CanBeShown("MainMenu"));
  EXPECT_TRUE(offer.CanBeShown("Dorla"));

  // The scene that is left decides, not the one that is entered: leaving the menu brings no
  // advert, while leaving Dorla below does.
  EXPECT_EQ(Visit("Dorla"), "Dorla");  // the menu is on the black list
  EXPECT_THAT(heard, IsEmpty());
  RunFor(2);
  EXPECT_TRUE(adverts().banner_on_screen());

  SceneLoaderBase::SwitchToScene("Game");
  ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(adverts().card()); }));
  EXPECT_THAT(heard, ElementsAre("interstitial shown"));
  // The banner makes way while the interstitial is up.
  EXPECT_FALSE(adverts().banner_on_screen());
  // Waits past the card's countdown to show that the change hangs on the closing, not on the time.
  RunFor(host::PlaceholderCard::kInterstitialSeconds + 1);
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Dorla");
  // The countdown has already run out, so the card can be closed without a further wait.
  CloseCard(0);
  EXPECT_EQ(Settle(), "Game");
  EXPECT_THAT(heard, ElementsAre("interstitial shown", "interstitial closed"));
  EXPECT_TRUE(adverts().banner_on_screen());
  EXPECT_EQ(AdsManager::GetInfoLastActiveAd(AdKind::Interstitial), "Placeholder(rainbow)");

  // Closing it began a fresh interval, which keeps the next change free of adverts.
  adverts().settings.interstitial_interval = host::LocalMediation::kInterstitialIntervalSeconds;
  EXPECT_EQ(Visit("Dorla"), "Dorla");
  EXPECT_THAT(heard, ElementsAre("interstitial shown", "interstitial closed"));
}

TEST_F(AdsTest, AChangeDuringAnAdvertWaitsForItAndAsksForNoOther) {
  OpenMenuWithAdverts();
  adverts().settings.interstitial_interval = 0;
  SceneLoaderBase::AddOffer(std::make_shared<Between>());
  EXPECT_EQ(Visit("Dorla"), "Dorla");
  ASSERT_TRUE(AdsManager::ShowRewardedVideoAd());
  ASSERT_TRUE(RunUntil([this] { return static_cast<bool>(adverts().card()); }));
  // An interstitial is there to be shown, so its absence from the list below is not for want of
  // one.
  ASSERT_TRUE(AdsManager::IsAdReady(AdKind::Interstitial));

  SceneLoaderBase::SwitchToScene("Game");  // a refused second show would be logged as an error
  RunFor(2);
  EXPECT_EQ(SceneLoaderBase::GetCurrentSceneName(), "Dorla");
  CloseCard(0);
  EXPECT_EQ(Settle(), "Game");
  // The card was closed some two seconds in, too early for a reward, and no interstitial came
  // before or after it.
  EXPECT_THAT(heard, ElementsAre("rewarded shown", "rewarded closed"));
}

TEST_F(AdsTest, ThePanelColliderCoversTheBannerWithAMarginAndVanishesWithIt) {
  OpenMenuWithAdverts();
  EXPECT_EQ(Visit("Dorla"), "Dorla");
  RunFor(2);
  ASSERT_TRUE(adverts().banner_on_screen());
  const Camera& camera = *Camera::main();
  // The panel and its collider belong to Dorla, so these references hold only while the test stays
  // in that scene.
  Node& panel = *SceneManager::FindNode("Panel");
  const BoxCollider& collider = *panel.Get<BoxCollider>();
  const Rect banner = AdsManager::bannerView()->rect();
  // The banner's rectangle is in screen pixels and the collider in world units, so both corners go
  // through the camera.
  const Vec2 low = camera.ScreenToWorld(banner.min);
  const Vec2 high = camera.ScreenToWorld(banner.max);
  const float height = high.y - low.y;
  ASSERT_GT(height, 0);
  // The margin is a tenth of the banner's height on every side: a banner 10 wide and 2 high gives
  // a collider of 10.4 by 2.4.
  EXPECT_NEAR(collider.size.x, high.x - low.x + 0.2f * height, 1e-3f);
  EXPECT_NEAR(collider.size.y, 1.2f * height, 1e-3f);
  // The collider's offset counts from its node, so the panel's position is added before it is
  // compared with the banner's centre.
  const Vec2 centre = Vec2(panel.position()) + collider.offset;
  EXPECT_NEAR(glm::distance(centre, (low + high) / 2.0f), 0, 1e-3f);

  AdsManager::HideSmallBanner();
  // The collider shrinks to nothing within the call that hides the banner, whereas its return is
  // checked a frame after the banner's.
  EXPECT_EQ(collider.size, Vec2(0));
  AdsManager::ShowSmallBanner();
  Step();
  EXPECT_NEAR(collider.size.y, 1.2f * height, 1e-3f);
}

TEST_F(AdsTest, SwitchingAdvertsOffIsHeardAndRewardsComeWithoutAnAdvert) {
  OpenMenu();
  std::vector<std::string> reports;
  const Action<const MediationReport&> report{
      this, [&](const MediationReport& r) { reports.push_back(r.country_code); }};
  AdsManager::onCASManagerInitialized() += report;  // before the start: queued for it
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(AdsManager::current()); }));
  Step();
  AdsManager::onCASManagerInitialized() += report;  // after it: told at once
  Step();
  // One entry for each subscription: the second is told by itself, and the first is not told
  // again.
  EXPECT_THAT(reports, ElementsAre("ZZ", "ZZ"));

  EXPECT_EQ(Visit("Dorla"), "Dorla");
  RunFor(2);
  ASSERT_TRUE(adverts().banner_on_screen());
  std::vector<bool> allowed;
  AdsManager::OnAdsEnabled() += {this, [&](bool more) { allowed.push_back(more); }};
  AdsInterop::SetEnabledAds(AdTypeFlags::None);
  // A single event, with false, for the whole switch.
  EXPECT_THAT(allowed, ElementsAre(false));
  RunFor(1);
  EXPECT_FALSE(adverts().banner_on_screen());
  // This asks the mediation itself, which has nothing to show. The manager's own IsAdReady below
  // says yes all the same, because it hands out the reward without an advert.
  EXPECT_FALSE(AdsManager::current()->IsReady(AdKind::Rewarded));

  // Silence in the game is silence in the adverts.
  AdsInterop::SetMuteSounds(true);
  EXPECT_TRUE(adverts().settings.muted);
  AdsInterop::SetMuteSounds(false);
  EXPECT_FALSE(adverts().settings.muted);

  // A reward that no advert may earn is given at once.
  EXPECT_TRUE(AdsManager::IsAdReady(AdKind::Rewarded));
  EXPECT_TRUE(AdsManager::ShowRewardedVideoAd());
  Step();
  // No shown comes before the reward, as no card appears, but the close still follows it for
  // callers that wait.
  EXPECT_THAT(heard, ElementsAre("rewarded complete", "rewarded closed"));
  EXPECT_FALSE(adverts().card());
}

TEST_F(AdsTest, TheMenusAdvertPageTriesEveryKindAndPutsTheIntervalBack) {
  OpenMenuWithAdverts();
  const auto press = [this](std::string_view caption) { Tap(support::ControlCaptioned(caption)); };
  // The row of a kind holds its control, the ready line and the status line.
  const auto line = [](std::string_view control, int index) {
    return support::ControlCaptioned(control).parent()->child(index).Get<Text>()->text;
  };
  const auto ready = [&line](std::string_view control) { return line(control, 1); };
  const auto status = [&line](std::string_view control) { return line(control, 2); };
  // Below the row of a kind lies the field with its last network.
  const auto network = [](std::string_view control) {
    const Node& row = *support::ControlCaptioned(control).parent();
    return row.parent()->child(row.sibling_index() + 1).GetInChildren<InputField>()->text;
  };
  // Read before the window opens, since opening it sets the interval to 0. It must be above 0, or
  // the check after closing would prove nothing.
  const int interval = adverts().settings.interstitial_interval;
  ASSERT_GT(interval, 0);
  AdsManager::SetBannerPosition(BannerPosition::MiddleCenter);
  HiddenInformation::ShowWindow("MainMenu");
  RunFor(0.5f);
  EXPECT_EQ(adverts().settings.interstitial_interval, 0);
  // Both loaded long before the page opened.
  EXPECT_EQ(ready("Interstitial"), "Ready");
  EXPECT_EQ(ready("Rewarded"), "Ready");
  // No interstitial has been shown yet, so there is no network to name.
  EXPECT_EQ(network("Interstitial"), "Last Interstitial information not found");

  // With no interval to wait for, the interstitial shows at once, and its network is read at its close.
  press("Interstitial");
  Step(2);
  // Half a second past the countdown, when the card can be closed.
  CloseCard(host::PlaceholderCard::kInterstitialSeconds + 0.5f);
  EXPECT_EQ(status("Interstitial"), "Completed");
  EXPECT_EQ(network("Interstitial"), "Last Interstitial: Placeholder(rainbow)");

  // A banner in the middle counts as one at the bottom, and goes up by one side's worth.
  press("Ad Bot|Top");
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomCenter);
  press("Ad Bot|Top");
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::BottomCenter);
  press("Ad Bot|Top");
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopCenter);
  press("Ad Right");
  EXPECT_EQ(AdsManager::GetAdPos(), BannerPosition::TopRight);

  press("Rewarded");
  Step(2);
  // Too early for the reward, so the status reads as failed; the second round below waits for the
  // end and gets it.
  CloseCard(1);
  EXPECT_EQ(status("Rewarded"), "Reward failed");
  // The next rewarded advert needs time to load before the control is pressed again.
  RunFor(2);
  press("Rewarded");
  Step(2);
  CloseCard(host::PlaceholderCard::kRewardedSeconds + 0.5f);
  EXPECT_EQ(status("Rewarded"), "Reward received");

  press("Close");
  // Closing the page restores the interval that was read at the start, so trying adverts here
  // leaves the game's pacing as it was.
  EXPECT_EQ(adverts().settings.interstitial_interval, interval);
  EXPECT_EQ(Settle(), "MainMenu");
}

}  // namespace
}  // namespace Klemo::ADS
