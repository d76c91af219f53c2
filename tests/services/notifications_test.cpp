/*
 * Schedules notifications through the builder, the developer menu and a scene component, and reads
 * them back from the desktop version of the Android plug-in. The plug-in keeps its records in a
 * file in the test's folder, so tests can prepare that file before a launch or look for records
 * after one. Times are compared to the millisecond, which works because the device clock stands
 * still between steps.
 */
#include "framework/devmenu/hidden_menu_extension.h"
#include "host/java/desktop_notifications.h"
#include "integrations/notifications/notification_builder.h"
#include "platform/core/json.h"
#include "platform/ui/button.h"
#include "services_test.h"

namespace services_test {
namespace {

using NativeNotifications::Builder;

class Notifications : public ServicesTest {
 protected:
  // Throws if the plug-in gives no answer, so it suits only tests in which the service works; the
  // failure test compares the optional itself.
  static Json Scheduled() { return Json::parse(NativeNotifications::GetAllNotifications().value()); }

  static std::int64_t Millis(DateTime utc) {
    return std::chrono::floor<std::chrono::milliseconds>(utc.unix_time()).count();
  }

  /// Adds a builder to the scene, and leaves that scene before it is due.
  void PassThroughSceneWith(const Builder& info, const NotificationBuilder::Texts& texts) {
    Node& node = Node::Create("Notification");
    // The node is inactive while it is filled, so the component does not act before its record and
    // texts are set.
    node.SetActive(false);
    auto& builder = node.Add<NotificationBuilder>();
    builder.info = info;
    builder.localizedText = texts;
    node.SetActive(true);
    // The scene with the node is left at once, yet callers expect the record after 3.1 s:
    // scheduling must not depend on the node staying alive.
    SceneManager::LoadAsync("Menu");
    RunFor(3.1f);
  }
};

TEST_F(Notifications, ReachThePlugInAsRecordsThatOutliveTheRun) {
  Launch();
  // A builder without a target time schedules nothing and logs the reason.
  Builder().Build();
  EXPECT_EQ(TakeLogged("without target time"), 1);
  Builder(7, "Hello", "Come back", true).DelaySeconds(10).OpenIntent("TAP").VisibleIcon(false).Build();
  const std::int64_t due = Millis(Device::UtcNow()) + 10'000;
  Builder().DelayMillis(1).Build();

  Launch();
  const int chosen_id = Scheduled().at(1).at("id");
  // No id was given to the second builder, so it chose one from 50 to 1499. Cancelling it leaves a
  // single record, which is then compared in full.
  EXPECT_TRUE(chosen_id >= 50 && chosen_id <= 1499);
  NativeNotifications::CancelById(chosen_id);
  EXPECT_EQ(
      NativeNotifications::GetAllNotifications(),
      fmt::format(R"([{{"id":7,"title":"Hello","message":"Come back","targetTime":{},"repeatRate":0,)"
                  R"("intentInfo":"TAP","sound":1,"visibleIcon":0,"url":"","backgroundName":"klemo_style_1",)"
                  R"("smallIconName":"ic_notify_small_gamepad","styleName":"klemo_notification_default",)"
                  R"("isCustomNotification":true}}])",
                  due));
}

TEST_F(Notifications, NoneAreReadFromAFileTooLargeToBeReal) {
  const std::string path = folder() + "/" + host::DesktopNotifications::kFile;
  // The record is valid and due far in the future, followed by 2 MiB of blanks, so neither bad
  // syntax nor age but the size alone is the reason to refuse it.
  Files::Write(path, R"([{"id": 7, "targetTime": 4102444800000, "repeatRate": 0, "intentInfo": ""}])" +
                         std::string(2 << 20, ' '));
  Launch();
  EXPECT_EQ(Scheduled(), Json::array());
  EXPECT_GT(TakeLogged("Refused " + path), 0);
}

TEST_F(Notifications, TheDeveloperMenuSendsATestPushAndListsThoseThatAreWaiting) {
  namespace Menu = Utility::HiddenMenuExtensions;
  const auto extension = [](std::string_view target) {
    // Dereferences the search result directly, so the target has to be among the registered
    // entries.
    return std::ranges::find(Menu::All(), target, &Menu::Entry::target)->function;
  };
  Launch();
  Node& row = Node::Create("Row");
  std::get<Menu::ControlFunction>(extension("Klemo.NativeNotifications.AddTestButtonToHiddenMenu"))(row);
  // The click both schedules the push, due in 10 s, and asks the app to quit.
  row.GetInChildren<Button>()->on_click();
  const std::int64_t due = Millis(Device::UtcNow()) + 10'000;
  EXPECT_TRUE(app().quit_requested());
  const Json push = Scheduled().at(0);
  EXPECT_EQ(push["id"], 10020);
  EXPECT_EQ(push["title"], "Test Title");
  EXPECT_EQ(push["message"], "Test message");
  EXPECT_EQ(push["targetTime"], due);
  EXPECT_EQ(push["isCustomNotification"], true);

  std::string info;
  std::get<Menu::TextFunction>(extension("Klemo.NativeNotifications.AddActiveNotificationInfoToHiddenMenu"))(
      info);
  EXPECT_EQ(info, NativeNotifications::GetAllNotifications().value() + "\n");
}

// The first launch clears record 1, long overdue, and the entry that is no record. Record 2 is
// overdue from birth but stays, because the clean-up has had its one run for this install.
TEST_F(Notifications, ObsoleteOnesAreCancelledOncePerInstall) {
  Files::Write(folder() + "/" + host::DesktopNotifications::kFile,
               R"([{"id":1,"targetTime":5,"repeatRate":0,"intentInfo":""}, "rubbish"])");
  Launch();
  Builder(2, "", "", false).DelayMillis(-5).Build();
  Builder(3, "", "", false).DelayMillis(5).Build();
  ASSERT_EQ(Scheduled().size(), 2u);
  EXPECT_EQ(Scheduled()[0]["id"], 2);
}

TEST_F(Notifications, AnUnreadableFileIsWarnedOfAndCountsAsNone) {
  // The text breaks off inside a record, which makes the whole file unreadable, not just one
  // entry.
  Files::Write(folder() + "/" + host::DesktopNotifications::kFile, R"([{"id":1,"targetTime":)");
  Launch();
  EXPECT_EQ(NativeNotifications::GetAllNotifications(), "[]");
  EXPECT_EQ(TakeLogged("cannot be read, and count as none"), 1);
}

TEST_F(Notifications, FallSilentAfterAFailureAndOffAndroid) {
  services().notifications_fail = true;
  Launch();
  NativeNotifications::CancelById(1);
  // The service works again here, but the failure has already silenced the facade for this run, so
  // the query gives no value.
  services().notifications_fail = false;
  EXPECT_EQ(NativeNotifications::GetAllNotifications(), std::nullopt);
  EXPECT_EQ(TakeLogged("Exeption in method cancelNotificationById"), 1);

  Launch();
  // After a new launch the facade tries again and now finds no class, a different failure with its
  // own message.
  java().Unregister(host::DesktopNotifications::kClassName);
  Builder().DelayMillis(5).Build();
  EXPECT_EQ(TakeLogged("class not found"), 1);

  facts().platform = RuntimePlatform::IOS;
  Launch();
  Builder().DelayMillis(5).Build();
  // On iOS nothing is written. The two earlier launches stored no record either, so the file's
  // absence is conclusive.
  EXPECT_FALSE(Files::Exists(folder() + "/" + host::DesktopNotifications::kFile));
}

TEST_F(Notifications, ASceneSchedulesForTomorrowInTheNearestLanguageAndRepeatsOnlyOnce) {
  using namespace std::chrono_literals;
  device().utc_offset = 3h;
  facts().language = "Russian";
  Launch();
  Builder info(120, "", "", false);
  // Minutes after midnight, local time: 1:30 on the following day.
  info.targetTime = 90;
  const NotificationBuilder::LocalizedNotify greek{"Greek", "el", ""}, english{"English", "en", ""},
      russian{"Russian", "ru", ""};
  // The device's language wins, then English, then whatever is there. The passes share id 120, so
  // the newest record takes the place of the one before.
  const std::pair<NotificationBuilder::Texts, const char*> cases[] = {
      {{greek, english, russian}, "ru"}, {{greek, english}, "en"}, {{greek}, "el"}};
  for (const auto& [texts, title] : cases) {
    PassThroughSceneWith(info, texts);
    EXPECT_EQ(Scheduled().at(0)["title"], title);
  }
  // 1:30 on 16 June at three hours ahead of UTC is 22:30 UTC on 15 June.
  EXPECT_EQ(Scheduled()[0]["targetTime"], Millis(DateTime::FromDate(2030, 6, 16) + 90min - 3h));

  // A day in milliseconds. Once a repeating record exists, a later launch leaves it alone: the
  // title stays "en" although Russian texts are offered.
  info.repeatRate = 86'400'000;
  PassThroughSceneWith(info, {english});
  Launch();
  PassThroughSceneWith(info, {russian});
  EXPECT_EQ(Scheduled().at(0)["title"], "en");
}

}  // namespace
}  // namespace services_test
