/*
 * Moves a value in a straight line to a target, one step per MoveNext, and reports each new value.
 * Advance moves it, the change callbacks run, and on arrival either the next loop or the
 * completion follows. A float travels as the x of a vector, so both kinds share this path.
 */
#include "framework/runtime/do_smooth_instruction.h"

#include "framework/runtime/utils.h"
#include "platform/core/time.h"

namespace Klemo {
namespace {

constexpr float kArrivalDistance = 1e-5f;

}  // namespace

DoSmoothInstruction::DoSmoothInstruction(float current, float target, float duration, Action<float> onChange)
    : DoSmoothInstruction(Vec3(current, 0, 0), Vec3(target, 0, 0), duration, nullptr) {
  change_float_ = std::move(onChange);
}

DoSmoothInstruction::DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Action<Vec3> onChange)
    : start_value_(current),
      current_(current),
      target_(target),
      multiplier_(duration > 0 ? Utils::CalcMultiplier(current, target, duration) : 0),
      change_vector_(std::move(onChange)) {}

DoSmoothInstruction& DoSmoothInstruction::OnComplete(Action<> complete) {
  complete_ += std::move(complete);
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetUnscaleTime(bool unscale) {
  unscaled_time_ = unscale;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::SetLoop(int loopCount, bool likeYoyo) {
  // Holds the runs left after the current one: 3 becomes 2, while a negative count never reaches 0
  // and so repeats without end.
  loops_left_ = loopCount > 0 ? loopCount - 1 : loopCount;
  like_yoyo_ = likeYoyo;
  return *this;
}

DoSmoothInstruction& DoSmoothInstruction::From() {
  std::swap(current_, target_);
  // The loop start has to follow the swap, or the next loop would begin at the old value.
  start_value_ = current_;
  return *this;
}

bool DoSmoothInstruction::MoveNext() {
  Advance();
  change_float_(current_.x);
  change_vector_(current_);
  // The exact comparison works because Advance assigns the target itself on arrival.
  if (current_ != target_) return true;

  if (loops_left_ == 0) {
    complete_();
    return false;
  }
  BeginNextLoop();
  return true;
}

void DoSmoothInstruction::Advance() {
  const float step = multiplier_ * (unscaled_time_ ? Time::unscaled_delta() : Time::delta());
  const float distance = glm::distance(current_, target_);
  // With a multiplier of 5 and a delta of 0.1 the step is 0.5: from 0 towards 10 the value becomes
  // 0.5, and from 9.8 it lands on 10. The test also keeps a zero distance out of the division
  // below.
  const bool arrives = multiplier_ == 0 || distance - step < kArrivalDistance;
  current_ = arrives ? target_ : current_ + (target_ - current_) * (step / distance);
}

void DoSmoothInstruction::BeginNextLoop() {
  // A run from 0 to 10 is followed by one from 10 to 0; without the swap the value jumps back to 0
  // and climbs again.
  if (like_yoyo_) std::swap(start_value_, target_);
  current_ = start_value_;
  if (loops_left_ > 0) --loops_left_;
}

}  // namespace Klemo
