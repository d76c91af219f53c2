#pragma once

#include <string_view>

#include "finger_tutorial/klemo_tutorials.h"

namespace Klemo_Tutorials {

/// Each is named after an animation of the finger's skeleton.
enum class FingerAnimations {
  Tap_Down,
  Tap,
  Tap_Up,
  Tap_Down_Idle,
  Idle,
  Zoom_In,
  Zoom_Out,
  Double_Tap,
  Tap_Scaling,
  Point_Up,
  Point_Down,
  Point_Left,
  Point_Right,
  Swipe_Up,
  Swipe_Down,
  Swipe_Left,
  Swipe_Right,
  Swipe_Up_Stationary,
  Swipe_Down_Stationary,
  Swipe_Left_Stationary,
  Swipe_Right_Stationary,
  Twist_ClockWise,
  Twist_AntiClockWise,
  Shake,
  Clean,
  Wipe,
  Circle_ClockWise,
  Circle_CounterClockWise,
  None
};

/// Empty for `None`.
std::string_view NameOf(FingerAnimations animation);

/// Of the four animations that begin with `up`, the one for `direction`.
inline FingerAnimations Towards(FingerAnimations up, Directions direction) {
  return static_cast<FingerAnimations>(static_cast<int>(up) + static_cast<int>(direction));
}

}  // namespace Klemo_Tutorials
