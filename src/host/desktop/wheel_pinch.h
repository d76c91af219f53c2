#pragma once

#include <optional>

#include "platform/core/maths.h"

namespace host {

/// Turns the mouse wheel into two fingers that land beside the pointer, and spread or close.
class WheelPinch {
 public:
  /// Takes the ids `first_finger_id` and the one after it.
  explicit WheelPinch(int first_finger_id) : first_finger_id_(first_finger_id) {}

  /// Positive `notches` spread the fingers.
  void Roll(float notches, platform::Vec2 pointer);
  /// Feeds this frame's touches.
  void Advance(float seconds, float screen_width);
  void Lift();

 private:
  struct Fingers {
    platform::Vec2 centre;
    float gap;
  };

  int first_finger_id_;
  platform::Vec2 pointer_{};
  /// Rolled, but not yet shown.
  float pending_notches_ = 0;
  float resting_seconds_ = 0;
  std::optional<Fingers> fingers_;
};

}  // namespace host
