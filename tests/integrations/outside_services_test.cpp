#include <gmock/gmock.h>

#include "game/core/app_loader.h"
#include "game/core/hub.h"
#include "game/core/scene_loader.h"
#include "game_support/game_test.h"
#include "host/services/local_analytics.h"
#include "host/services/local_attribution.h"
#include "integrations/rate_me/panel_scripts.h"
#include "integrations/rate_me/rate_me_module.h"
#include "integrations/remote/config_store.h"
#include "menu/gallery/puzzle_button.h"
#include "menu/gallery/puzzle_buttons_manager.h"
#include "platform/core/files.h"
#include "platform/core/time.h"
#include "platform/ports/preferences.h"
#include "support/journal.h"

namespace Tintaro {
namespace {

using Game::Scripts::FirebaseRemote::ConfigKey;
using Game::Scripts::FirebaseRemote::FBRemoteConfig;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

/// The whole game, with its outside services as the desktop stands them in.
class OutsideServices : public support::GameTest {
 protected:
  // The source of the remote values must be configured before the game launches. Doubled braces
  // come out of fmt::format as single ones.
  OutsideServices() {
    Configure("LocalServices", fmt::format(R"({{"remote_config_source": "{}"}})", remote_file()));
    Serve(R"("AB_More_inter": "0")");
  }

  /// The remote values: product analytics switched on (2) or off for the events that these tests follow, and
  /// these members.
  void Serve(const std::string& members, int product_analytics = 2) {
    // The members are pasted in unchanged after a comma, so they must be valid JSON members and
    // there must be at least one.
    Files::Write(remote_file(), fmt::format(R"({{"AppMetEnabled": {}, "AppMetOptions": ["session_numb",
        "new_session", "10_counter", "funnel", "Discovered", "Partner", "Received_remote",
        "Received_remote_first_launch"], {}}})",
                                            product_analytics, members));
  }

  // Names given in `only` pick out the events of interest, so that a test can state an exact list
  // without being upset by others.
  std::vector<std::string> ProductEvents(const std::set<std::string>& only = {}) {
    return support::ReadJournal(folder() + "/" + host::LocalProductAnalytics::kFile, only);
  }
  std::vector<std::string> AnalyticsEvents(const std::set<std::string>& only = {}) {
    return support::ReadJournal(folder() + "/" + host::LocalAnalytics::kFile, only);
  }

  std::vector<std::string> AttributionEvents() {
    return support::ReadJournal(folder() + "/" + host::LocalAttribution::kFile);
  }

  std::string remote_file() const { return folder() + "/served_remote_config.json"; }
};

TEST_F(OutsideServices, AFirstRunAndItsRelaunchesReportInOrderAndFollowTheRemoteRules) {
  Serve(R"("AB_More_inter": "1", "AB_No_coins": "5", "AB_No_coins_org": "3")");
  LaunchToMenu();
  RunFor(2);
  OpenPicture(kSmallPicture);
  // Leaves the picture open long enough for its 10_counter event. The menu, left after about three
  // seconds, gets none.
  RunFor(11);

  const std::set<std::string> session = {"activate", "session_numb", "new_session", "Partner"};
  EXPECT_THAT(ProductEvents(session),
              ElementsAre(R"(activate {"has_key":false,"logs":true,"first_activation_as_update":false})",
                          R"(session_numb {"1":""})", "new_session", R"(Partner {"Organic":""})"));
  // Both names are read so that a Received_remote sent on the first launch as well would show up.
  EXPECT_THAT(ProductEvents({"Received_remote_first_launch", "Received_remote"}),
              ElementsAre(MatchesRegex(R"(Received_remote_first_launch \{.*"AB_More_inter":"1".*\})")));
  // Times are minutes and seconds since the launch. user_flow is not among the served options and
  // is read here to show that it stays out.
  EXPECT_THAT(
      ProductEvents({"funnel", "user_flow", "Discovered", "10_counter"}),
      ElementsAre(R"(funnel {"InitScene":{"Exit":"0:01"}})", R"(funnel {"StartScene":{"Enter":"0:01"}})",
                  R"(Discovered {"StartScene":"1"})", R"(funnel {"StartScene":{"Exit":"0:04"}})",
                  R"(funnel {"MainMenu":{"Enter":"0:04"}})", R"(Discovered {"MainMenu":"1"})",
                  R"(funnel {"MainMenu":{"Exit":"0:07"}})", R"(funnel {"Dorla":{"Enter":"0:07"}})",
                  R"(Discovered {"Dorla":"1"})", R"(10_counter {"Dorla":""})"));
  EXPECT_EQ(FBRemoteConfig::GetValue(ConfigKey::AB_More_inter), 1);
  EXPECT_EQ(FBRemoteConfig::GetValue(ConfigKey::AB_No_coins), 3);  // the organic value wins

  const std::set<std::string> install = {"InstallerName", "TenjinAttributionInfo", "OrganicUser",
                                         "NotOrganicUser"};
  EXPECT_THAT(AnalyticsEvents(install),
              ElementsAre(R"(InstallerName {"Source":"","Version":"1.0.0"})",
                          R"(TenjinAttributionInfo {"ad_network":"organic","campaign_name":"none"})",
                          R"(OrganicUser {"ad_network":"organic"})"));
  // The first run connects and then asks once where the install came from.
  EXPECT_THAT(AttributionEvents(),
              ElementsAre(R"(connect {"has_key":false,"store":1,"opted_in":false})", "attribution_request"));

  // Every value differs from the first session's, so whichever one is read later shows which
  // session it came from.
  Serve(R"("AB_More_inter": "2", "AB_No_coins": "6", "AB_No_coins_org": "4", "AB_Inter_timeout": 2)");
  for (const char* journal :
       {host::LocalProductAnalytics::kFile, host::LocalAnalytics::kFile, host::LocalAttribution::kFile}) {
    // Empties the journals, so that what is read below was reported by the second launch.
    Files::Remove(folder() + "/" + journal);
  }
  LaunchToMenu();
  RunFor(6);
  // The session number goes on from the first run, and Partner is not reported again.
  EXPECT_THAT(ProductEvents(session),
              ElementsAre(testing::StartsWith("activate"), R"(session_numb {"2":""})", "new_session"));
  EXPECT_THAT(ProductEvents({"Received_remote_first_launch", "Received_remote"}),
              ElementsAre(MatchesRegex(R"(Received_remote \{.*"AB_More_inter":"2".*\})")));
  // A player stays in the test group of the first session, and an install is asked about once.
  EXPECT_EQ(FBRemoteConfig::GetValue(ConfigKey::AB_More_inter), 1);
  EXPECT_EQ(FBRemoteConfig::GetValue(ConfigKey::AB_No_coins), 3);
  // The group is kept in the preferences, which is how it outlasts the relaunch.
  EXPECT_EQ(Preferences::GetString("AB_More_inter"), "1");
  // This key was not served in the first session, so the 2 served now comes too late and the value
  // stays 0.
  EXPECT_EQ(FBRemoteConfig::GetValue(ConfigKey::AB_Inter_timeout), 0);
  EXPECT_THAT(AnalyticsEvents(install), IsEmpty());
  // Every launch connects, but no second attribution request follows.
  EXPECT_THAT(AttributionEvents(), ElementsAre(testing::StartsWith("connect")));

  // A switch is no test group: it follows the remote value in every session.
  Serve(R"("AB_More_inter": "2")", 1);
  Files::Remove(folder() + "/" + host::LocalProductAnalytics::kFile);
  LaunchToMenu();
  RunFor(6);
  EXPECT_EQ(FBRemoteConfig::GetValue(ConfigKey::AppMetEnabled), 1);
  // With the value at 1 instead of 2 the session events are held back and only the activation is
  // left.
  EXPECT_THAT(ProductEvents(session), ElementsAre(testing::StartsWith("activate")));
}

TEST_F(OutsideServices, APictureIsPlayedWhileTheServicesAnswerFromAnotherThread) {
  services().threaded = true;
  const auto sessions = [this] {
    // The journal is written from the worker's thread, so it must be idle before the lines are
    // counted.
    service_worker().AwaitIdle();
    return ProductEvents({"session_numb"}).size();
  };
  for (std::size_t launch = 1; launch <= 2; ++launch) {
    LaunchToMenu();
    OpenPicture(kSmallPicture);
    // Paints all that is left, so the picture is completed while answers are still coming in.
    PaintParts(PartsLeft());
    RunFor(2);
    // Each launch adds one session event: one after the first, two after the second.
    EXPECT_TRUE(RunUntil([&] { return sessions() == launch; }));
  }
  EXPECT_EQ(FBRemoteConfig::GetValue(ConfigKey::AppMetEnabled), 2);
}

TEST_F(OutsideServices, TheReminderOpensAnUnstartedPictureOrElseTheGallery) {
  services().from_reminder = true;
  Launch();
  AwaitScene(Scenes::Dorla);
  const int opened = AppLoader::CurrentIdPuzzle();
  // An id of 0 or more means that the reminder led to a particular picture.
  EXPECT_GE(opened, 0);
  EXPECT_THAT(
      AnalyticsEvents({"open_by_push"}),
      ElementsAre(MatchesRegex(R"(open_by_push \{"user_id":"[-0-9a-f]+","start_time":"[-0-9: ]+"\})")));

  // Saves progress for ids 0 to 99, which leaves no picture unstarted, so the next launch by
  // reminder falls back to the gallery.
  for (int id = 0; id < 100; ++id) JsonPartData().Save(JsonPartData::Key(id, "Dorla"));
  Launch();
  AwaitScene(Scenes::MainMenu);

  services().from_reminder = false;
  Launch();
  AwaitScene(Scenes::MainMenu);
  // Three launches but two events: the one without a reminder adds none.
  EXPECT_THAT(AnalyticsEvents({"open_by_push"}), testing::SizeIs(2));
}

TEST_F(OutsideServices, TheGalleryInvitesARatingAndLetsTheGameGoOnAfterIt) {
  LaunchToMenu();
  RunFor(1);
  const Ref<Node> invitation = SceneManager::FindNode("RateMe");
  ASSERT_TRUE(invitation);
  Tap(*invitation);
  EXPECT_TRUE(RateMePlugin::RateMeModule::IsVisible());
  // The game stands still behind the panel and has to be set going again when it closes.
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_FALSE(invitation->active_self());

  // Gives the panel time to come in before its button is tapped; frames go on although game time
  // is stopped.
  RunFor(2);
  Tap(SceneManager::FindComponent<RateMePlugin::CloseButton>()->node());
  Step(2);
  EXPECT_FALSE(RateMePlugin::RateMeModule::IsVisible());
  EXPECT_EQ(Time::scale(), 1);
  // Leaving by the close button is counted as a dismissal.
  EXPECT_EQ(Preferences::GetInt(RateMePlugin::RateMeModule::prefCloseCountKey), 1);

  // With this count stored, the next visit to the gallery must not invite.
  Preferences::SetInt("CountInitLevel", 1);
  LaunchToMenu();
  EXPECT_FALSE(SceneManager::FindNode("RateMe"));
}

class WithoutServices : public OutsideServices, public testing::WithParamInterface<bool> {};

TEST_P(WithoutServices, APicturePlaysFromTheGalleryToItsEnd) {
  // True makes every service fail with the network up; false leaves the services alone and takes
  // the network away.
  if (GetParam()) {
    services().FailAll();
  } else {
    facts().reachability = Reachability::NotReachable;
  }
  LaunchToMenu();
  RunFor(6);
  const auto& tiles = PuzzleButtonsManager::instance()->puzzleButtons();
  // Not every tile need be tappable, so this takes the first that is.
  const auto tile =
      std::ranges::find_if(tiles, [](const Ref<PuzzleButton>& tile) { return CanTap(tile->node()); });
  ASSERT_NE(tile, tiles.end());
  Tap((*tile)->node());
  AwaitScene(Scenes::Dorla);

  int completions = 0;
  // Subscribed before painting, since the event may come with the last part.
  Tintaro::OnComplete() += {this, [&completions](int) { ++completions; }};
  PaintParts(PartsLeft());
  ASSERT_TRUE(RunUntil([&] { return completions == 1; }));
  RunFor(5);
  EXPECT_EQ(PartsLeft(), 0);
  // Which of these failures are logged may differ between the two runs, so they are taken without
  // checking the count.
  for (const char* expected :
       {"FetchComplete", "Firebase", "NativeNotifications", "Check app version", "Tenjin"}) {
    TakeLogged(expected);
  }
}

// Bool() runs the test with false and with true.
INSTANTIATE_TEST_SUITE_P(FailingOrOffline, WithoutServices, testing::Bool());

}  // namespace
}  // namespace Tintaro
