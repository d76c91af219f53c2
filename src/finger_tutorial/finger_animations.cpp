/*
 * Turns an animation's enum value into the name that the skeleton knows it by, using the value as
 * an index into a table. The table must therefore keep the order of the enum.
 */
#include "finger_tutorial/finger_animations.h"

#include <array>

namespace Klemo_Tutorials {

// `Tap_Down` is 0 and gives the first name, while `None` is 28 and gives the empty one at the end,
// which `SetSpineAnimation` takes as no clip.
std::string_view NameOf(FingerAnimations animation) {
  static constexpr std::array kNames = {"Tap_Down",
                                        "Tap",
                                        "Tap_Up",
                                        "Tap_Down_Idle",
                                        "Idle",
                                        "Zoom_In",
                                        "Zoom_Out",
                                        "Double_Tap",
                                        "Tap_Scaling",
                                        "Point_Up",
                                        "Point_Down",
                                        "Point_Left",
                                        "Point_Right",
                                        "Swipe_Up",
                                        "Swipe_Down",
                                        "Swipe_Left",
                                        "Swipe_Right",
                                        "Swipe_Up_Stationary",
                                        "Swipe_Down_Stationary",
                                        "Swipe_Left_Stationary",
                                        "Swipe_Right_Stationary",
                                        "Twist_ClockWise",
                                        "Twist_AntiClockWise",
                                        "Shake",
                                        "Clean",
                                        "Wipe",
                                        "Circle_ClockWise",
                                        "Circle_CounterClockWise",
                                        ""};
  // `None` has to stay last for this to work: 28 + 1 matches the 29 names. It catches a name that
  // was left out, but not two that were swapped.
  static_assert(kNames.size() == static_cast<std::size_t>(FingerAnimations::None) + 1);
  // A number cast to the enum from outside its range makes `at` throw instead of reading past the
  // table.
  return kNames.at(static_cast<std::size_t>(animation));
}

}  // namespace Klemo_Tutorials
