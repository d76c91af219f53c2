/*
 * Tests the records that the game keeps in Preferences and the reports it sends. The tests launch,
 * open and paint as a player would, then read the stored record back or look in the journal that
 * the local analytics writes. Record() needs a stored record, so a picture is opened before it is
 * called. Two tests first put damaged or extreme values into the preferences, and the last ones
 * have a local server deliver the popularity list.
 */
#include <gmock/gmock.h>

#include <functional>
#include <limits>

#include "bundles/main_manifest.h"
#include "game/core/app_loader.h"
#include "game/core/hub.h"
#include "game/records/analytic_game.h"
#include "game/records/main_analytic.h"
#include "game/records/save_challenge.h"
#include "game_support/game_test.h"
#include "host/services/local_analytics.h"
#include "platform/core/json.h"
#include "platform/core/time.h"
#include "platform/ports/preferences.h"
#include "support/https_server.h"
#include "support/journal.h"

namespace Tintaro {
namespace {

using testing::HasSubstr;

class Records : public support::GameTest {
 protected:
  static std::string Key() { return SaveAnalytiс::Key(kSmallPicture, "Dorla"); }
  static SaveAnalytiс Record() { return SaveAnalytiс::Load(Key()).value(); }
  std::vector<std::string> Sent(const std::string& name) {
    return support::ReadJournal(folder() + "/" + host::LocalAnalytics::kFile, {name});
  }
};

TEST_F(Records, APictureReportsItsStartAndItsEndAndMarksItselfFinished) {
  LaunchToMenu();
  AppLoader::SetPuzzleGrade(kSmallPicture, 2);
  OpenPicture(kSmallPicture);
  ASSERT_EQ(Sent("picture_analytic").size(), 1u);
  EXPECT_THAT(Sent("picture_analytic").back(), HasSubstr(R"("prcnt":0)"));
  EXPECT_EQ(Record().nameOfPuzzle, "Dorla11");

  PaintParts(1);
  EXPECT_EQ(Record().prcnt, SaveAnalytiс::kStarted);
  PaintParts(PartsLeft());
  EXPECT_EQ(Record().prcnt, SaveAnalytiс::kFinished);
  ASSERT_EQ(Sent("picture_analytic").size(), 2u);
  EXPECT_THAT(Sent("picture_analytic").back(), HasSubstr(R"("prcnt":100)"));
  const std::string finished = FinishedKey(PictureName("Dorla", kSmallPicture));
  // The finished key holds the grade that was set before the opening, not a mere flag.
  EXPECT_EQ(Preferences::GetInt(finished), 2);

  Tintaro::RestartPuzzle();
  Step();
  EXPECT_EQ(Sent("picture_analytic").size(), 2u);
  EXPECT_TRUE(Preferences::HasKey(finished));
}

TEST_F(Records, TheTimeCountsEachSecondOfAVisitOnce) {
  OpenPicture(kSmallPicture);
  const int before = Record().pic_time;
  RunFor(10);
  PaintParts(1);
  RunFor(10);
  PaintParts(1);
  // The two saves come some 10 and 20 seconds into the visit. If each added the whole time since
  // the scene loaded, the record would gain about 30 seconds instead of 20.
  EXPECT_EQ(Record().pic_time - before, static_cast<int>(Time::since_scene_load()) - before);
}

TEST_F(Records, ADamagedRecordIsLoggedAndBegunAnew) {
  LaunchToMenu();
  for (const std::string& key : {Key(), std::string(SaveChallenge::kKey)})
    Preferences::SetString(key, "{\"pic");
  OpenPicture(kSmallPicture);
  // One message for each of the two records cut short above, and the picture still opens.
  EXPECT_EQ(TakeLogged("is damaged, and counts as absent"), 2);
  EXPECT_EQ(Record().prcnt, SaveAnalytiс::kUnstarted);
}

TEST_F(Records, StoredNumbersBeyondTheirRangeStandAtItsEnds) {
  constexpr int kMost = std::numeric_limits<int>::max();
  LaunchToMenu();
  Json challenge = ParseJson(Preferences::GetString(SaveChallenge::kKey)).value();
  // 1e10 does not fit an int, whose largest value is 2147483647, so it has to be read back as
  // that. The pic_time below already stands there, and two more seconds of play must not wrap it
  // round to a negative number.
  challenge["task1"] = 1e10;
  Preferences::SetString(SaveChallenge::kKey, WriteJson(challenge));
  Preferences::SetString(Key(), R"({"nameOfPuzzle": "Dorla11", "pic_time": 2147483647, "pic_bucket": 1e10})");
  Preferences::SetInt(Klemo::AssetBundles::MainManifest::lastManifestCachePref, kMost);
  Step();  // which commits the preferences
  Kill();
  OpenPicture(kSmallPicture);
  EXPECT_EQ(Klemo::AssetBundles::MainManifest::GetState(), Klemo::AssetBundles::MainManifest::State::Loaded);
  RunFor(2);
  PaintParts(1);

  const struct {
    const char* what;
    std::function<int()> read;
  } numbers[] = {
      {"the time spent on a picture, which grows", [] { return Record().pic_time; }},
      {"a count of boosters used, as a float", [] { return Record().pic_bucket; }},
      {"a task of the challenge, as a float", [] { return SaveChallenge::Load().value().task1; }},
  };
  for (const auto& number : numbers) EXPECT_EQ(number.read(), kMost) << number.what;
}

TEST_F(Records, RewardsCountForThePictureAndForTheInstallationWhichReportsOncePerLaunch) {
  OpenPicture(kSmallPicture);
  const auto installation = [](const char* field) {
    return ParseJson(Preferences::GetString(SaveMainAnalytic::kKey)).value().at(field).get<int>();
  };
  // Lamps are compared with their earlier count, while bombs are expected to start at none. The
  // four raises add two lamps and one bomb, so one lamp comes from a raise other than that of
  // Boosters::Lamp.
  const int lamps = installation("count_rew_lamps");
  Tintaro::RewardComplete(1);
  Tintaro::RewardBoostersComplete(Boosters::Bomb);
  Tintaro::RewardBoostersComplete(Boosters::Lamp);
  Tintaro::RewardBoostersComplete(Boosters::None);
  EXPECT_EQ(Record().pic_rewarder, 1);
  EXPECT_EQ(installation("count_rew_lamps"), lamps + 2);
  EXPECT_EQ(installation("count_rew_bombs"), 1);
  EXPECT_EQ(installation("count_rew_brushes") + installation("count_rew_buckets"), 0);

  // Another picture in the same launch sends no second report. The next launch does, and its
  // report still holds the bomb counted before the kill.
  OpenPicture(kSmallPicture + 1);
  EXPECT_EQ(Sent("main_analytic").size(), 1u);
  Kill();
  LaunchToMenu();
  ASSERT_EQ(Sent("main_analytic").size(), 2u);
  EXPECT_THAT(Sent("main_analytic").back(), HasSubstr(R"("count_rew_bombs":1)"));
}

class Popularity : public Records {
 protected:
  support::HttpsServer server{*this};

  // The reply and its address have to be in place before the launch, and the second that follows
  // gives the answer time to arrive.
  void Fetch(const support::Reply& reply) {
    server.Serve("/rate", reply);
    Configure("Tintaro/GlobalSettings", fmt::format(R"({{"rateURL": "{}"}})", server.Url("/rate")));
    LaunchToMenu();
    RunFor(1);
  }
};

TEST_F(Popularity, KeepsTheListThatCame) {
  Fetch(support::Reply::Ok("dorla11;dorla3"));
  EXPECT_EQ(Preferences::GetString(MainAnalytic::kPopularityKey), "dorla11;dorla3");
}

// No list is stored beforehand, so leaving things as they were means that the key stays absent:
// the body of the 503 must not be taken for a list.
TEST_F(Popularity, KeepsThePreviousListWhenAnErrorPageComes) {
  Fetch(support::Reply::Status(503, "<html>Busy</html>"));
  EXPECT_FALSE(Preferences::HasKey(MainAnalytic::kPopularityKey));
  EXPECT_EQ(TakeLogged("The popularity list was not fetched"), 1);
}

}  // namespace
}  // namespace Tintaro
