#pragma once

#include <string>

#include "framework/devmenu/access_gate.h"
#include "framework/runtime/safe_event.h"
#include "platform/physics/collider.h"

namespace Klemo {

/// The way into the developer menu: six quick taps on its node's graphic or collider open the access gate.
class HiddenInformation final : public Component, public PointerClickReceiver, public PressListener {
 public:
  using AccessWindow = Utility::AccessGateWindow;
  class HiddenWindow;
  class TestHelper;

  static constexpr char kScene[] = "HiddenMenu";

  /// Leaves the active scene for an empty one, and asks for the access code there. In the editor no code is
  /// asked for.
  static void ShowAccessWindow();
  /// Opens the menu in the active scene. Closing it loads `backToSceneName`.
  static void ShowWindow(const std::string& backToSceneName);
  /// Each handler may add one line to the menu's column of controls.
  static SafeEvent<Node&>& onCreateGUI();

  void OnPointerClick(const PointerEventData&) override { CountTap(); }
  void OnMouseDown() override { CountTap(); }

  /// Taps count only while this is true.
  bool active = true;

 private:
  void CountTap();
  void ResetClicks() { clicks_in_row_ = 0; }

  int clicks_in_row_ = 0;
  RoutineHandle reset_;
};

}  // namespace Klemo
