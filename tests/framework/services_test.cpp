/*
 * Launches a small application with empty scenes and checks two services: which kinds of advert
 * are enabled, and which analytics events are sent. A startup hook subscribes the fixture to the
 * analytics events, and each one forwarded is stored with its name and typed fields. A test then
 * compares the whole list, so an event that should have been held back shows up as well.
 */
#include <gmock/gmock.h>

#include "framework/services/ads_interop.h"
#include "framework/services/analytics_manager.h"
#include "platform/ports/preferences.h"
#include "platform/scene/scene_manager.h"
#include "support/app_test.h"

namespace Klemo {
namespace {

using ADS::AdTypeFlags;
using AnalyticsManager::Fields;
using testing::ElementsAre;
using testing::Pair;

class ServicesTest : public support::AppTest {
 protected:
  void SetUp() override { Launch(); }

  void Install(Application& app) override {
    for (const char* name : {"First", "Menu", "None"}) app.AddScene(name, [](Scene&) {});
    // The hook belongs to the application, so each Launch subscribes anew. Events logged before
    // this phase aren't recorded.
    app.AddStartupHook(StartupPhase::AfterFirstScene, [this] {
      AnalyticsManager::OnLogEvent() += {this, &ServicesTest::Record};
    });
  }

  void Record(const std::string& name, const Fields& fields) { events_.emplace_back(name, fields); }
  void Open(const char* scene) {
    SceneManager::LoadAsync(scene);
    // Loading is asynchronous; the steps give the scene time to open and its report time to
    // arrive.
    Step(5);
  }

  std::vector<std::pair<std::string, Fields>> events_;
};

TEST_F(ServicesTest, AdvertKindsAreMaskedAndASwitchOffIsRemembered) {
  std::vector<AdTypeFlags> changes;
  AdsInterop::OnEnabledAdsChanged() += {this, [&](AdTypeFlags kinds) { changes.push_back(kinds); }};
  const AdTypeFlags supported = ~AdTypeFlags::AppOpen;
  EXPECT_EQ(AdsInterop::InitAndGetAd(supported, AdTypeFlags::Rewarded), AdTypeFlags::Everything);
  AdsInterop::SetEnabledAds(AdTypeFlags::Everything);
  EXPECT_TRUE(AdsInterop::AllowAdditionalAd());
  AdsInterop::SetEnabledAds(AdTypeFlags::None);
  // Everything was reported without AppOpen, which isn't supported, and None still left Rewarded,
  // the kind passed as second argument. InitAndGetAd itself reports no change.
  EXPECT_THAT(changes, ElementsAre(supported, AdTypeFlags::Rewarded));

  // A new launch shows that the restriction was stored and not merely held in memory.
  Launch();
  EXPECT_EQ(AdsInterop::InitAndGetAd(supported, AdTypeFlags::Rewarded), AdTypeFlags::Rewarded);
  EXPECT_FALSE(AdsInterop::AllowAdditionalAd());
  Preferences::SetInt("typesadsavailable", 2);
  EXPECT_EQ(AdsInterop::InitAndGetAd(supported, AdTypeFlags::None), supported);
}

TEST_F(ServicesTest, APackedMessageBecomesTypedFields) {
  // Parts are split at semicolons and then at colons. 5 becomes an integer and 1.5 a float, while
  // -3, 1.2.3 and 99999999999, too large for 32 bits, stay text. Parts with nothing in them are
  // dropped, and so is the ":x". Text without a colon goes under "message".
  AnalyticsManager::LogEvent("e", "level:5;time: 1.5;;::;minus: -3;dots:1.2.3;big:99999999999:x;free text");
  const Fields expected = {{"level", 5},      {"time", 1.5f},         {"minus", "-3"},
                           {"dots", "1.2.3"}, {"big", "99999999999"}, {"message", "free text"}};
  // Two parts without a colon would both need the "message" field; the call throws and no event
  // goes out.
  EXPECT_THROW(AnalyticsManager::LogEvent("e", "one;two"), std::invalid_argument);
  EXPECT_THAT(events_, ElementsAre(Pair("e", expected)));
}

TEST_F(ServicesTest, OnlyAPhoneForwardsEventsAndOnlyWithAValidName) {
  const std::string longest(40, 'a');
  AnalyticsManager::Log(longest, "");
  // With 41 characters this is one over the limit: it is logged as an error and not sent.
  AnalyticsManager::Log(longest + "a");
  AnalyticsManager::Log("a.b", "v");
  facts().in_editor = true;
  AnalyticsManager::Log("name", "a key", 1);
  EXPECT_THAT(events_, ElementsAre(Pair(longest, Fields()), Pair("a.b", Fields{{"message", "v"}})));
  EXPECT_EQ(TakeLogged("1..40 characters"), 1);
  EXPECT_EQ(TakeLogged("Name: a key"), 1);
}

TEST_F(ServicesTest, SceneChangesAreReportedAsScreens) {
  Open("None");
  AnalyticsManager::SetGameMode(2);
  Open("Menu");
  AnalyticsManager::OnScreenViewLog() += [](std::string& name, Scene&) { name.clear(); };
  Open("First");
  // None isn't reported, Menu carries the game mode 2 as a suffix, and First is held back because
  // the listener cleared the name it received by reference.
  EXPECT_THAT(events_, ElementsAre(Pair("LogScreen", Fields{{"message", "Menu_2"}})));
}

}  // namespace
}  // namespace Klemo
