#include "ads/ads_manager.h"
#include "framework/services/analytics_manager.h"
#include "host/ads/advert_supply.h"
#include "host/ads/local_mediation.h"
#include "host/services/local_attribution.h"
#include "integrations/analytics/analytics_sink.h"
#include "integrations/analytics/attribution_provider.h"
#include "platform/core/json.h"
#include "platform/core/time.h"
#include "platform/ports/preferences.h"
#include "services_test.h"

namespace services_test {
namespace {

namespace Sink = AnalyticsLog::AnalyticsFirebase;
namespace Provider = TenjinAnalytics::TenjinProvider;
using testing::EndsWith;

class Reports : public ServicesTest {
 protected:
  /// The scene opens a moment later.
  void OpenAt(float game_time, const char* scene) {
    // The time is counted from the launch, not from the previous call, so successive calls within
    // a session need rising values.
    RunFor(game_time - Time::now());
    SceneManager::LoadAsync(scene);
    Step(3);
  }

  // The adverts come up some time after the launch. The assertion leaves only this helper when it
  // fails, not the calling test.
  void LaunchToAdverts() {
    Launch();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(AdsManager::current()); }));
    Step(30);
  }

  std::vector<std::string> AttributionEvents() {
    return support::ReadJournal(folder() + "/" + host::LocalAttribution::kFile);
  }
};

TEST_F(Reports, FollowTheScenesOverTwoSessions) {
  Launch();
  OpenAt(4.5f, "Menu");
  OpenAt(35.5f, "Easel");
  OpenAt(74.5f, "Menu");
  // Each scene opens just after the given time, so 4.5 s is written as 0:05, and 74.5 s as 75 s,
  // or 1:15. The last number in user_flow is the stay in the scene being left, in tens of seconds
  // rounded up: 31 s in Menu gives 4, and 39 s in Easel gives 4 too.
  EXPECT_THAT(ProductEvents({"funnel", "user_flow", "Discovered"}),
              ElementsAre(R"(funnel {"Start":{"Exit":"0:05"}})", R"(funnel {"Menu":{"Enter":"0:05"}})",
                          R"(user_flow {"1":{"1":{"Start":"1"}}})", R"(Discovered {"Menu":"1"})",
                          R"(funnel {"Menu":{"Exit":"0:36"}})", R"(funnel {"Easel":{"Enter":"0:36"}})",
                          R"(user_flow {"1":{"2":{"Menu":"4"}}})", R"(Discovered {"Easel":"4"})",
                          R"(funnel {"Easel":{"Exit":"1:15"}})", R"(funnel {"Menu":{"Enter":"1:15"}})",
                          R"(user_flow {"1":{"3":{"Easel":"4"}}})"));
  const std::string menu = R"(10_counter {"Menu":""})";
  const std::string easel = R"(10_counter {"Easel":""})";
  // Menu stays open for about 31 s and Easel for about 39 s, so each has room for three full tens.
  EXPECT_THAT(ProductEvents({"10_counter"}), ElementsAre(menu, menu, menu, easel, easel, easel));

  Launch();
  EXPECT_EQ(Preferences::GetString("scene_list"), R"({"list":["Start","Menu","Easel"]})");
  // Added after the scene list was stored, so this is a scene that the install has not met yet.
  app().AddScene("Attic", [](Scene&) {});
  OpenAt(2, "Menu");
  OpenAt(7, "Attic");
  // The two wildcards are the first session's entries, still in the journal. Menu is known by now
  // and not reported again. Time adds up over sessions: about 75 + 7 = 82 s lies in the ninth ten.
  EXPECT_THAT(ProductEvents({"Discovered"}),
              ElementsAre(testing::_, testing::_, R"(Discovered {"Attic":"9"})"));
}

TEST_F(Reports, StartAfreshFromADamagedSceneListAndAskForTheReferrerOnce) {
  PowerOn();
  // The 4 is not a text, which spoils the whole list: Menu counts as undiscovered although it is
  // named there. PowerOn comes first because the preferences are written before any launch.
  Preferences::SetString("scene_list", R"({"list":["Menu",4]})");
  services().referrer_fails = true;
  Launch();
  OpenAt(2, "Menu");
  // A second session, in which neither the failed referrer request nor the discovery of Menu may
  // be reported again.
  LaunchAndLoad();
  EXPECT_THAT(ProductEvents({"Partner", "Discovered"}),
              ElementsAre(R"(Partner {"Error":""})", R"(Discovered {"Menu":"1"})"));
  EXPECT_EQ(TakeLogged("Error occurred!"), 1);
}

TEST_F(Reports, CountAdvertsAndTheirRevenue) {
  LaunchToAdverts();
  // Clears what the launch has reported, so that the list below starts with this test's own
  // events.
  Files::Remove(folder() + "/" + host::LocalProductAnalytics::kFile);
  MediationManager& manager = *AdsManager::current();
  const AdError no_fill{AdError::kNoFill, ""};

  // Meanwhile one advert of each kind loads. The banner is hidden, so it is counted only once it shows.
  AdsManager::HideSmallBanner();
  RunFor(host::AdvertSupply::kLoadSeconds + 0.5f);
  ASSERT_TRUE(AdsManager::IsAdReady(AdKind::Banner));
  // With the advert that loaded by itself, these two make the "3" of the interstitial; the
  // rewarded one gets 1 + 1 = 2. The failure with code 1 leaves no event, since only a lack of
  // fill is counted.
  manager.interstitial.loaded();
  manager.interstitial.loaded();
  manager.interstitial.load_failed({1, ""});
  manager.interstitial.shown();
  manager.interstitial.closed();
  manager.rewarded.loaded();
  manager.rewarded.load_failed(no_fill);
  manager.rewarded.shown();
  manager.rewarded.closed();
  AdsManager::ShowSmallBanner();
  Step(3);  // on the screen, it earns
  AdsManager::HideSmallBanner();
  AdsManager::ShowSmallBanner();  // the same load again: not counted
  Step(3);
  AdsManager::bannerView()->events.load_failed(no_fill);

  // Switches off the counting component: the following failure leaves no event, while the revenue
  // is still reported. The 500 given there comes out as an amount of 0.5, a thousandth.
  SceneManager::FindComponent<Game::Scripts::AppMetrica::AdsAnalytics>()->SetEnabled(false);
  manager.interstitial.load_failed(no_fill);
  manager.rewarded.impression({AdKind::Rewarded, "Net", "", "unit", 500});

  EXPECT_THAT(ProductEvents(),
              ElementsAre(R"(ads_counter {"before_inter":"3"})", R"(ads_counter {"after_inter":"3"})",
                          R"(ads_counter {"no_fill":"Rewarded"})", R"(ads_counter {"no_reward":"2"})",
                          R"(ads_counter {"after_reward":"2"})", R"(ads_counter {"show_banner":"1"})",
                          R"(ad_revenue {"amount":0.0005,"currency":"USD","network":"Placeholder",)"
                          R"("unit_id":"main/Banner","unit_name":"main/Banner","ad_type":0,)"
                          R"("precision":"publisher_defined"})",
                          R"(ads_counter {"no_fill":"Banner"})",
                          R"(ad_revenue {"amount":0.5,"currency":"USD","network":"Net","unit_id":"unit",)"
                          R"("unit_name":"unit","ad_type":4,"precision":"publisher_defined"})"));
}

TEST_F(Reports, TheRemoteSwitchShortensTheInterstitialInterval) {
  // The switch's value 2 is what turns the interval into 25; it must be served before the launch.
  Serve(R"("AB_Inter_timeout": 2)");
  LaunchToAdverts();
  EXPECT_EQ(adverts().settings.interstitial_interval, 25);
}

TEST_F(Reports, TheSinkTypesAndCutsWhatItForwards) {
  Launch();
  // Events logged through AnalyticsManager reach the sink by this subscription; Sink::Log below
  // goes to it directly.
  Sink::Subscribe();
  std::string long_text;
  // The letter takes two bytes in UTF-8, so the text has 300 bytes. The 200 bytes expected below
  // are 100 whole letters, counted after the leading blanks are trimmed.
  for (int i = 0; i < 150; ++i) long_text += "я";
  Sink::Log(std::string(45, 'e'), {});
  AnalyticsManager::Log("typed",
                        {{"i", 3}, {"f", 0.5f}, {"none", std::monostate()}, {"t", "  " + long_text}});
  AnalyticsManager::Log("LogScreen", {{"level", 2}, {"message", "Menu"}});
  // Without a "message" there is no screen name, so this event is dropped with a log entry.
  AnalyticsManager::Log("LogScreen", "level", 2);
  // 2 to the power of 40 exceeds a 32-bit integer; the event is dropped instead of being sent with
  // a wrong number.
  AnalyticsManager::Log("wide", "i", std::int64_t{1} << 40);

  EXPECT_THAT(AnalyticsEvents(),
              ElementsAre(std::string(40, 'e'),
                          R"(typed {"i":3,"f":0.5,"none":0,"t":")" + long_text.substr(0, 200) + "\"}",
                          R"(screen_view {"screen_class":"game.scene","screen_name":"Menu","level":2})"));
  EXPECT_EQ(TakeLogged("needs the field"), 1);
  EXPECT_EQ(TakeLogged("does not fit"), 1);
}

TEST_F(Reports, TheSinkSamplesScreensByTheRemoteFactor) {
  // The key's first letter is the Cyrillic U+0421, not a Latin C. The raw string leaves the escape
  // for the JSON parser to resolve.
  Serve(R"("\u0421uttingScreenViewEvent": 4)");
  LaunchAndLoad();
  for (int run = 0; run < 400; ++run) {
    Sink::RefreshCollectScreenViewEvent();
    AnalyticsManager::Log("LogScreen", "Menu");
  }
  // The choice is drawn anew in each run, and one in four of 400 is 100. The standard deviation is
  // about 8.7, so a margin of 30 seldom fails by chance.
  EXPECT_NEAR(AnalyticsEvents().size(), 100, 30);
}

// Three launches of one install: the request fails, then succeeds, then is not repeated because
// the answer was kept.
TEST_F(Reports, AttributionIsForwardedOncePerInstallAndRetriedAfterAFailure) {
  Configure("TenjinSettings",
            R"({"sendAttributionInfo": true, "sendInstallerName": true, "isIrldEnabled": true})");
  facts().installer_name = "shop";
  services().attribution_fails = true;
  LaunchToAdverts();
  EXPECT_EQ(TakeLogged("Problem with connection!"), 1);
  EXPECT_EQ(TakeLogged("IRLD enabled."), 1);
  EXPECT_FALSE(Provider::IsOrganicUser());

  services().attribution_fails = false;
  LaunchToAdverts();
  EXPECT_TRUE(Provider::IsAttributionInfoRecieved());
  LaunchToAdverts();
  EXPECT_TRUE(Provider::IsOrganicUser());
  // Coming back from a pause connects again, which is the fourth connect in the journal. The
  // failed request of the first launch left no entry, so one attribution_request stands between
  // the second and third.
  app().SetPaused(true);
  app().SetPaused(false);
  Provider::SendEvent("level", 3);

  EXPECT_THAT(AnalyticsEvents(),
              ElementsAre(R"(InstallerName {"Source":"shop","Version":"1.0.0"})",
                          EndsWith(R"(AttributionInfo {"ad_network":"organic","campaign_name":"none"})"),
                          R"(OrganicUser {"ad_network":"organic"})"));
  const std::string connect = R"(connect {"has_key":false,"store":1,"opted_in":true})";
  EXPECT_THAT(AttributionEvents(), ElementsAre(connect, connect, "attribution_request", connect, connect,
                                               R"(level {"value":"3"})"));
}

TEST_F(Reports, ChildrenAreNotOptedInAndKeysAreWrittenNowhere) {
  Configure("TenjinSettings", R"({"childrenTargetAudience": true, "androidKey": "s3cret"})");
  Configure("ServiceSettings", R"({"product_analytics_key": "s3cret"})");
  LaunchToAdverts();
  Provider::SendEvent("level");
  // The journal tells whether a key is set, not what it is; the last check looks for the key in
  // the log as well.
  EXPECT_THAT(AttributionEvents(), ElementsAre(R"(connect {"has_key":true,"store":1,"opted_in":false})"));
  EXPECT_EQ(ProductEvents().at(0),
            R"(activate {"has_key":true,"logs":true,"first_activation_as_update":false})");
  EXPECT_EQ(TakeLogged("s3cret"), 0);
}

TEST_F(Reports, AJournalKeepsItsNewestEventsWithinItsSize) {
  PowerOn();
  host::EventJournal journal("big.jsonl");
  // About 700 KB in total. The name of each event is its number, so the last line shows that the
  // newest survived, and the lower bound of 200 that trimming does not throw away nearly
  // everything.
  for (int i = 0; i < 700; ++i) journal.Append(std::to_string(i), std::string(1000, 'x'));
  EXPECT_LE(Files::Read(folder() + "/big.jsonl")->size(), host::EventJournal::kMaxBytes);
  const auto events = support::ReadJournal(folder() + "/big.jsonl");
  EXPECT_GT(events.size(), 200u);
  EXPECT_THAT(events.back(), testing::StartsWith("699 "));
}

}  // namespace
}  // namespace services_test
