#pragma once

#include "framework/runtime/agent_object.h"
#include "framework/runtime/safe_event.h"

namespace Klemo {

/// Passes the application's pause, focus and quit on to code that owns no component, and saves the
/// preferences at quit. It exists from the first subscription on.
class ApplicationEventAgent final : public AgentObject<ApplicationEventAgent> {
 public:
  /// True when the application goes to the background, false when it returns.
  static EventAccess<bool> OnPause();
  static EventAccess<bool> OnFocus();
  static EventAccess<> OnQuit();

 private:
  template <auto kEvent, class... Args>
  static EventAccess<Args...> AccessTo();

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
};

}  // namespace Klemo
