/*
 * Defines the gestures that stay on one spot. Each supplies two parts: `DefineAnimation` picks the
 * clip for the finger, and `CreateTweens` calls `Stay` with the spot, a duration and a clock.
 * Except for the hold, the duration is the length of a clip, so one loop of the step lasts as long
 * as one showing of the gesture. Those lengths are 0 until `FingerManager::Init` has run, so that
 * must come before any tweens are made.
 */
#include "finger_tutorial/steps.h"

#include "finger_tutorial/finger_utils.h"
#include "platform/core/log.h"

namespace Klemo_Tutorials {

using Animation = FingerAnimations;
using FingerUtils::lengths;

Tap::Tap(Spot spot, bool scale_while_tap) : _tapPosition(spot), _scaleWhileTap(scale_while_tap) {
  _isParentAvaliable = true;
}

void Tap::DefineAnimation() {
  _finger->SetAnimation(_scaleWhileTap ? Animation::Tap_Scaling : Animation::Tap, Animation::None, true);
}

void Tap::CreateTweens() {
  // A tap on a node and a tap on a fixed position run on different clocks.
  Stay(_tapPosition, lengths().TAP_ANIM_LENGTH, _tapPosition.node ? Clock::AsSet : Clock::Game);
  // Following the node takes up the tween's update callback, which is why such a tap runs no
  // others.
  if (_tapPosition.node) tween_.OnUpdate({this, [this] { MoveFingerTo(_tapPosition.node); }});
}

void DoubleTap::DefineAnimation() { _finger->SetAnimation(Animation::Double_Tap, Animation::None, true); }

void DoubleTap::CreateTweens() { Stay(tapPosition, lengths().DOUBLE_TAP_ANIM_LENGTH, Clock::Game); }

TapNHold::TapNHold(Spot spot, float hold_seconds) : tapPosition(spot) {
  // Any negative time becomes 1000 seconds, while 0 stays 0.
  _duration = hold_seconds < 0 ? FingerUtils::kInfinity : hold_seconds;
  _isParentAvaliable = true;
  // Sets the clips again after a completed step, so that the next hold begins with the press.
  // Otherwise the finger would stay in the looping `Tap_Down_Idle`.
  _OnStepComplete({this, &TapNHold::DefineAnimation});
}

void TapNHold::DefineAnimation() {
  _finger->SetAnimation(Animation::Tap_Down, Animation::Tap_Down_Idle, true);
}

void TapNHold::CreateTweens() {
  Log::Info("{}", _duration);
  Stay(tapPosition, _duration, Clock::AsSet);
}

void Circle::DefineAnimation() {
  const bool clockwise = _direction == RotationType::ClockWise;
  _finger->SetAnimation(clockwise ? Animation::Circle_ClockWise : Animation::Circle_CounterClockWise,
                        Animation::None, true);
}

// The length is that of the clockwise clip, whichever way the circle goes.
void Circle::CreateTweens() { Stay(_position, lengths().CIRCLE_ANIM_LENGTH, Clock::Game); }

Point::Point(Spot spot, Directions towards, float degrees)
    : pointPosition(spot), direction(towards), _angle(degrees) {
  _isParentAvaliable = true;
}

void Point::DefineAnimation() {
  // Adds the direction to the first of four neighbouring values: `Point_Up` is 9 and `Left` is 2,
  // which gives 11, `Point_Left`.
  _finger->SetAnimation(Towards(Animation::Point_Up, direction), Animation::None, true);
}

void Point::CreateTweens() {
  // Turns the finger's node on top of the direction that the clip already shows, so `Right` with
  // 45 is the right-pointing hand turned by 45 degrees.
  _finger->SetEulerAngle(0, 0, _angle);
  Stay(pointPosition, lengths().POINT_ANIM_LENGTH, Clock::Game);
}

void Shake::DefineAnimation() { _finger->SetAnimation(Animation::Shake, Animation::None, true); }

void Shake::CreateTweens() { Stay(shakePosition, lengths().SHAKE_ANIM_LENGTH, Clock::Game); }

void Twist::DefineAnimation() {
  _finger->SetAnimation(
      rotationType == RotationType::ClockWise ? "Twist_ClockWise" : "Twist_CounterClockWise", "", true);
}

void Twist::CreateTweens() { Stay(twistPosition, lengths().TWIST_ANIM_LENGTH, Clock::AsSet); }

void Twist::Adopt(Node& parent) {
  // Uses `_finger` directly, so the step must have been given its finger by then.
  _finger->SetParent(parent);
  Follow(parent);
}

void Wipe::DefineAnimation() { _finger->SetAnimation(Animation::Wipe, Animation::None, true); }

void Wipe::CreateTweens() { Stay(cleanPosition, lengths().WIPE_ANIM_LENGTH, Clock::AsSet); }

Zoom::Zoom(Spot spot, ZoomType zoom) : tapPosition(spot), type(zoom) {
  // The callback only logs, and captures nothing of the step.
  _OnStepComplete([] { Log::Info("Step Complete"); });
}

void Zoom::DefineAnimation() {
  // Both directions are single looping clips, and both take the duration of `Zoom_In` below.
  _finger->SetAnimation(type == ZoomType::In ? Animation::Zoom_In : Animation::Zoom_Out, Animation::None,
                        true);
}

void Zoom::CreateTweens() { Stay(tapPosition, lengths().ZOOM_ANIM_LENGTH, Clock::AsSet); }

}  // namespace Klemo_Tutorials
