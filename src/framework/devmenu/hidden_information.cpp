/*
 * Counts taps on a node and, after enough of them in a row, swaps the scene for an empty one and
 * opens the developer menu there. In the editor ShowAccessWindow goes straight to ShowWindow;
 * elsewhere it opens the access window, which calls ShowWindow on success with the name of the
 * scene that was left.
 */
#include "framework/devmenu/hidden_information.h"

#include "framework/devmenu/hidden_window.h"
#include "framework/devmenu/window_holder.h"
#include "framework/runtime/delayed_call_handler.h"
#include "framework/runtime/utils.h"
#include "framework/settings/klemo_settings.h"
#include "platform/core/static.h"

namespace Klemo {
namespace {

/// Of game time, from the first tap of a row.
constexpr float kTapRowSeconds = 8;
/// Taps that a row must exceed.
constexpr int kTapsOnDevice = 5;
constexpr int kTapsInEditor = 3;

struct MenuEvents {
  SafeEvent<Node&> on_create_gui;
};

}  // namespace

SafeEvent<Node&>& HiddenInformation::onCreateGUI() { return Static<MenuEvents>::Get().on_create_gui; }

void HiddenInformation::CountTap() {
  if (!active) return;
  if (clicks_in_row_ == 0) {
    reset_ = DelayedCallHandler::DelayedCallScaled({this, &HiddenInformation::ResetClicks}, kTapRowSeconds);
  }
  // The count has to exceed the limit: the sixth tap passes on a device (6 > 5), the fourth in the
  // editor (4 > 3).
  if (++clicks_in_row_ <= (Utils::isEditor() ? kTapsInEditor : kTapsOnDevice)) return;
  // Left running, the timer would later clear the count of a new row begun within its 8 seconds.
  DelayedCallHandler::StopDelayedCall(std::exchange(reset_, {}));
  ResetClicks();
  ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
  const std::string scene_name = Utility::EnterEmptyScene(kScene);
  if (Utils::isEditor()) return ShowWindow(scene_name);
  WindowHolder::Open<AccessWindow>(KlemoSettings::settings().access_code, &ShowWindow, scene_name,
                                   /*destroyWindowOnSuccses=*/true);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
  HiddenWindow& window = WindowHolder::Open<HiddenWindow>(backToSceneName);
  // The build stops with the window.
  window.baseObject->Get<WindowHolder>()->StartRoutine(window.Build());
}

}  // namespace Klemo
