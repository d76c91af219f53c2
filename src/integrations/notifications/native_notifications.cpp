/*
 * Collects the details of a local notification and passes them to the bridge chosen for the
 * platform. The setters fill a `Builder`, whose `Build` checks the time, settles the id and hands
 * the record over. Times are kept as UTC milliseconds whichever setter is used. The hidden-menu
 * items at the end use the same path as the game does.
 */
#include "integrations/notifications/native_notifications.h"

#include "framework/devmenu/hidden_menu_extension.h"
#include "framework/ui/canvas_constructor.h"
#include "integrations/notifications/bridges.h"
#include "platform/application.h"
#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/ports/device.h"

namespace Klemo::NativeNotifications {
namespace {

// Both ends can be drawn, hence the + 1 in `ChooseId`. The test push has id 10020, outside this
// range, so a random id never equals it.
constexpr int kFirstRandomId = 50;
constexpr int kLastRandomId = 1499;

// The member initializer runs before the constructor's body, so `chosen` holds the do-nothing
// bridge first and is replaced only on Android. It is therefore never null.
struct Bridge {
  Bridge() {
    if (Device::facts().platform == RuntimePlatform::Android)
      chosen = std::make_unique<AndroidNotification>();
  }

  std::unique_ptr<INativeNotification> chosen = std::make_unique<NotSupportedNotification>();
};

std::int64_t UnixMillis(DateTime utc) {
  return std::chrono::floor<std::chrono::milliseconds>(utc.unix_time()).count();
}

void SendTestPush() {
  constexpr int kId = 10020;
  constexpr int kDelayMillis = 10'000;
  Builder(kId, "Test Title", "Test message", /*custom=*/true).DelayMillis(kDelayMillis).Build();
  Application::current().RequestQuit();
}

void AddTestButtonToHiddenMenu(Node& parent) {
  CanvasConstructor::AddButton(parent, "Test Push", &SendTestPush);
}

void AddActiveNotificationInfoToHiddenMenu(std::string& text) {
  text += GetAllNotifications().value_or("") + '\n';
}

}  // namespace

// Counts from the moment of this call, not from `Build`. With the clock at 1,000,000 a delay of
// 5,000 gives 1,005,000. If `TargetTime` is called as well, the later call wins.
Builder& Builder::DelayMillis(std::int64_t milliseconds) {
  targetTime = UnixMillis(Device::UtcNow()) + milliseconds;
  return *this;
}

Builder& Builder::TargetTime(DateTime local_time) {
  // Local time less the offset is UTC: at two hours ahead, 09:00 becomes 07:00.
  targetTime = UnixMillis(local_time - GetPort<DevicePort>().UtcOffset());
  return *this;
}

Builder& Builder::OpenIntent(std::string intent) {
  intentInfo = std::move(intent);
  return *this;
}

Builder& Builder::VisibleIcon(bool visible) {
  visibleIcon = visible;
  return *this;
}

Builder& Builder::Background(std::string name) {
  backgroundName = std::move(name);
  return *this;
}

// Writes the drawn id into the record, so calling it again keeps that id and the owner can read it
// after `Build`.
void Builder::ChooseId() {
  if (id == kAnyId) id = Random::Range(kFirstRandomId, kLastRandomId + 1);
}

void Builder::Build() {
  // Without a time nothing reaches the bridge, and the id is left as it was.
  if (targetTime == 0) {
    return Log::Error("NativeNotifications: Unable to build a notification without target time.");
  }
  ChooseId();
  instance().InitNotification(*this);
  if (!Device::facts().development_build) return;
  Log::Info(
      "Build NativeNotification Id: {}\nMsg: {} | {}\nTime: {} Repeat: {}\nStyle: {}\nBackground: {}\n"
      "Small Icon: {}\nIcon: {}\nTarget URL: {}",
      id, title, message, targetTime, repeatRate, styleName, backgroundName, smallIconName, visibleIcon, url);
}

std::string Builder::ToJson() const {
  return WriteJson({{"id", id},
                    {"title", title},
                    {"message", message},
                    {"targetTime", targetTime},
                    {"repeatRate", repeatRate},
                    {"intentInfo", intentInfo},
                    {"sound", sound},
                    {"visibleIcon", visibleIcon},
                    {"url", url},
                    {"backgroundName", backgroundName},
                    {"smallIconName", smallIconName},
                    {"styleName", styleName},
                    {"isCustomNotification", isCustomNotification}});
}

INativeNotification& instance() { return *Static<Bridge>::Get().chosen; }

void CancelById(int id) { instance().CancelById(id); }
std::optional<std::string> GetLaunchIntent() { return instance().GetLaunchIntent(); }
std::optional<std::string> GetAllNotifications() { return instance().GetAllNotifications(); }

void AddMenuExtensions() {
  namespace Menu = Utility::HiddenMenuExtensions;
  Menu::AddUtility("Klemo.NativeNotifications.AddTestButtonToHiddenMenu", &AddTestButtonToHiddenMenu);
  Menu::AddBuildInfo("Klemo.NativeNotifications.AddActiveNotificationInfoToHiddenMenu",
                     &AddActiveNotificationInfoToHiddenMenu);
}

}  // namespace Klemo::NativeNotifications
