#include "host/desktop/wheel_pinch.h"

#include "platform/ports/input.h"

namespace host {

using namespace platform;

namespace {

// The gap between the fingers, as a share of the screen's width.
constexpr float kLandingGap = 0.3f;
constexpr float kMinGap = 0.05f;
constexpr float kMaxGap = 0.9f;
constexpr float kGapPerNotch = 0.06f;

constexpr float kMinNotchesPerSecond = 8;
constexpr float kCatchUpPerSecond = 15;
constexpr float kRestSeconds = 0.15f;

void Feed(int first_finger_id, TouchPhase phase, Vec2 centre, float gap) {
  Input::FeedTouch(first_finger_id, phase, centre - Vec2(gap / 2, 0));
  Input::FeedTouch(first_finger_id + 1, phase, centre + Vec2(gap / 2, 0));
}

}  // namespace

void WheelPinch::Roll(float notches, Vec2 pointer) {
  pending_notches_ += notches;
  pointer_ = pointer;
}

void WheelPinch::Advance(float seconds, float screen_width) {
  if (pending_notches_ == 0) {
    resting_seconds_ += seconds;
    if (resting_seconds_ >= kRestSeconds) Lift();
    return;
  }
  resting_seconds_ = 0;
  if (!fingers_) {
    fingers_ = {pointer_, kLandingGap * screen_width};
    return Feed(first_finger_id_, TouchPhase::Began, fingers_->centre, fingers_->gap);
  }

  const float speed = std::max(kMinNotchesPerSecond, std::abs(pending_notches_) * kCatchUpPerSecond);
  const float left_over = MoveTowards(pending_notches_, 0, speed * seconds);
  const float wanted_gap = fingers_->gap + (pending_notches_ - left_over) * kGapPerNotch * screen_width;
  fingers_->gap = std::clamp(wanted_gap, kMinGap * screen_width, kMaxGap * screen_width);
  Feed(first_finger_id_, TouchPhase::Moved, fingers_->centre, fingers_->gap);
  if (fingers_->gap != wanted_gap) Lift();  // like real fingers, they land again to go on
  pending_notches_ = left_over;
}

void WheelPinch::Lift() {
  // Cancelled rather than ended, so that no button beneath them is clicked.
  if (fingers_) Feed(first_finger_id_, TouchPhase::Canceled, fingers_->centre, fingers_->gap);
  fingers_.reset();
  pending_notches_ = 0;
}

}  // namespace host
