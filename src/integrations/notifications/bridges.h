#pragma once

#include "integrations/notifications/native_notifications.h"
#include "platform/ports/java.h"

namespace Klemo {

/// Calls the Java plug-in, until a call fails.
class AndroidNotification final : public INativeNotification {
 public:
  void CancelById(int id) override { Call("cancelNotificationById", {id}); }
  std::optional<std::string> GetAllNotifications() override { return Call("getAllSavedNotificationsString"); }
  std::optional<std::string> GetLaunchIntent() override { return Call("getLastIntentContent"); }
  void InitNotification(const NativeNotifications::Builder& record) override;

 private:
  /// Puts the activity before the arguments. Gives the result if that is a text.
  std::optional<std::string> Call(std::string_view method, JavaArguments arguments = {});

  bool valid_class = true;
};

class NotSupportedNotification final : public INativeNotification {
 public:
  void CancelById(int) override {}
  std::optional<std::string> GetAllNotifications() override { return std::nullopt; }
  std::optional<std::string> GetLaunchIntent() override { return std::nullopt; }
  void InitNotification(const NativeNotifications::Builder&) override {}
};

}  // namespace Klemo
