/*
 * Supplies two toggles for the developer menu, one that forces the log on and one that unlocks
 * progress. AddFrameworkMenuExtensions registers their builder functions under string names and
 * creates no controls itself. Each builder gets the parent node when it is called, reads the
 * current setting for the toggle's first state, and passes later changes straight to the setting's
 * owner.
 */
#include "framework/devmenu/framework_extensions.h"

#include "framework/devmenu/hidden_menu_extension.h"
#include "framework/log/klemo_debug.h"
#include "framework/settings/klemo_settings.h"
#include "framework/ui/canvas_constructor.h"

namespace Klemo {
namespace {

using ChangeToggle = CanvasConstructor::ChangeToggle;

constexpr int kDebugTogglePriority = 100;

void AddDebugToggleToHiddenMenu(Node& parent) {
  CanvasConstructor::AddToggle(parent, "Debug Klemo", Utility::KlemoDebugExtensions::IsForcedOn(),
                               [](ChangeToggle&, bool on) { Utility::KlemoDebugExtensions::ForceAllOn(on); });
}

void AddUnlockProgressToHiddenMenu(Node& parent) {
  CanvasConstructor::AddToggle(parent, "Unlock progress", KlemoSettings::isUnlockedProgress(),
                               [](ChangeToggle&, bool on) { KlemoSettings::SetUnlockedProgress(on); });
}

}  // namespace

void AddFrameworkMenuExtensions() {
  using Utility::HiddenMenuExtensions::AddUtility;
  // This entry passes a priority of its own, while the next one leaves it to AddUtility's default.
  AddUtility("Klemo.Utility.KlemoDebugExtensions.AddDebugToggleToHiddenMenu", &AddDebugToggleToHiddenMenu,
             kDebugTogglePriority);
  AddUtility("Klemo.KlemoSettings.AddUnlockProgressToHiddenMenu", &AddUnlockProgressToHiddenMenu);
}

}  // namespace Klemo
