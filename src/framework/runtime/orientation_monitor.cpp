/*
 * Compares the screen's width and height in each frame and raises a shared event when the result
 * flips. A new handler switches the monitor on, and the removal of the last one switches it off.
 */
#include "framework/runtime/orientation_monitor.h"

#include "platform/ports/device.h"
#include "platform/ports/window.h"

namespace Klemo {
namespace {

struct Turns {
  SafeEvent<> changed;
};

SafeEvent<>& changed() { return Static<Turns>::Get().changed; }

// A square screen counts as portrait.
bool ScreenIsLandscape() { return Screen::width() > Screen::height(); }

}  // namespace

EventAccess<> OrientationMonitor::OnOrientationChanged() {
  const auto add = [](const Action<>& handler) {
    if (!Device::facts().screen_turns) return;
    CheckAgent().SetEnabled(true);
    changed() += handler;
  };
  const auto remove = [](const Action<>& handler) {
    changed() -= handler;
    if (!changed() && Instance()) Instance()->SetEnabled(false);
  };
  return {add, remove};
}

void OrientationMonitor::OnAgentWake() { landscape_ = ScreenIsLandscape(); }

void OrientationMonitor::OnFrame() {
  if (!changed() || landscape_ == ScreenIsLandscape()) return;
  // Flipped before the raise, so a handler that asks IsLandscape gets the new answer.
  landscape_ = !landscape_;
  changed().Invoke();
}

}  // namespace Klemo
