#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/klemo.h"
#include "platform/core/date_time.h"

namespace Klemo {

class INativeNotification;

/// Local notifications, through a Java plug-in. Off Android they do nothing, and once the plug-in has failed
/// it is left alone for the rest of the run.
namespace NativeNotifications {

/// One notification, as the plug-in gets it.
struct Builder {
  static constexpr int kAnyId = -1;

  Builder() = default;
  Builder(int id, std::string title, std::string message, bool custom)
      : id(id), title(std::move(title)), message(std::move(message)), isCustomNotification(custom) {}

  Builder& DelaySeconds(std::int64_t seconds) { return DelayMillis(seconds * 1000); }
  Builder& DelayMillis(std::int64_t milliseconds);
  Builder& TargetTime(DateTime local_time);
  Builder& OpenIntent(std::string intent);
  Builder& VisibleIcon(bool visible);
  Builder& Background(std::string name);

  /// Turns `kAnyId` into a random id.
  void ChooseId();
  /// Schedules it. It needs a target time.
  void Build();
  std::string ToJson() const;

  int id = kAnyId;
  std::string title;
  std::string message;
  /// Milliseconds since 1970, in UTC; 0 is not set.
  std::int64_t targetTime = 0;
  /// Milliseconds; 0 is once.
  std::int64_t repeatRate = 0;
  /// Handed back to the game when the notification is tapped.
  std::string intentInfo;
  int sound = 1;
  int visibleIcon = 1;
  std::string url;
  // The names of the plug-in's resources.
  std::string backgroundName = "klemo_style_1";
  std::string smallIconName = "ic_notify_small_gamepad";
  std::string styleName = "klemo_notification_default";
  bool isCustomNotification = false;
};

INativeNotification& instance();

void CancelById(int id);
/// The `intentInfo` of the notification that opened the game.
std::optional<std::string> GetLaunchIntent();
std::optional<std::string> GetAllNotifications();

void AddMenuExtensions();

}  // namespace NativeNotifications

/// The way to one platform's notifications.
class INativeNotification {
 public:
  virtual ~INativeNotification() = default;

  virtual void CancelById(int id) = 0;
  virtual std::optional<std::string> GetAllNotifications() = 0;
  virtual std::optional<std::string> GetLaunchIntent() = 0;
  virtual void InitNotification(const NativeNotifications::Builder& record) = 0;
};

}  // namespace Klemo
