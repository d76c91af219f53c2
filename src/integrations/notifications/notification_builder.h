#pragma once

#include <vector>

#include "integrations/notifications/native_notifications.h"
#include "platform/scene/node.h"

namespace Klemo {

/// Schedules one notification for tomorrow, in the device's language.
class NotificationBuilder final : public Component {
 public:
  struct LocalizedNotify {
    /// As the device names it, such as "English".
    std::string lang;
    std::string title;
    std::string message;
  };
  using Texts = std::vector<LocalizedNotify>;

  /// One that repeats is scheduled only once per install.
  void Build() { Schedule(info, localizedText); }

  /// On Android, it builds itself a moment after it wakes.
  bool awakeBuild = true;
  /// Its `targetTime` is in minutes after midnight.
  NativeNotifications::Builder info;
  Texts localizedText;

 private:
  void OnWake() override;

  static void Schedule(NativeNotifications::Builder& info, const Texts& texts);
  static const LocalizedNotify& ChooseText(const Texts& texts);
};

}  // namespace Klemo
