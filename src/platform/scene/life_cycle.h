#pragma once

#include "platform/scene/component.h"

namespace platform {

/// Takes components through their life, and holds the lists that the frame loop walks.
class LifeCycle {
 public:
  // For nodes.
  static void Wake(Component& component);
  /// Calls `OnActive` or `OnInactive` if the component's state calls for it.
  static void Settle(Component& component);
  /// The last callbacks, before the component is freed.
  static void Retire(Component& component);

  // For the frame loop.
  static void RunFirstFrames();
  static void RunFixedSteps();
  static void RunFrames();
  static void RunInvokes();
  static void RunLateFrames();

  static void TellPause(bool paused);
  static void TellFocus(bool focused);
  static void TellQuit();
};

}  // namespace platform
