#pragma once

#include "framework/runtime/agent_object.h"
#include "framework/runtime/safe_event.h"
#include "platform/ports/input.h"

namespace Klemo {

/// Reports the presses of a list of keys, at first only Escape, which is a phone's back button. It is silent
/// during a scene change. Every handler hears of every listed key.
class KeyListener final : public AgentObject<KeyListener> {
 public:
  static EventAccess<KeyCode> OnKeyPressed();

  static void AddKey(KeyCode key, const Action<KeyCode>& on_pressed = nullptr);
  static void RemoveKey(KeyCode key);

 private:
  /// Runs only while there is a key to watch and somebody to tell.
  static void RefreshEnabled();

  void OnAgentWake() override { RefreshEnabled(); }
  void OnFrame() override;
};

}  // namespace Klemo
