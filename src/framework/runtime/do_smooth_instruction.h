#pragma once

#include <memory>

#include "framework/klemo.h"
#include "platform/core/event.h"
#include "platform/core/maths.h"
#include "platform/core/routine.h"

namespace Klemo {

/// A routine that moves a number or a vector to a target at a constant speed, and reports it in every frame.
///
///     StartRoutine(DoSmoothInstruction(0, 1, seconds, {this, &Lamp::SetGlow}).SetUnscaleTime(true));
class DoSmoothInstruction final : public Steps {
 public:
  DoSmoothInstruction(float current, float target, float duration, Action<float> onChange);
  DoSmoothInstruction(Vec3 current, Vec3 target, float duration, Action<Vec3> onChange);

  /// Adds to the callbacks that are set already.
  DoSmoothInstruction& OnComplete(Action<> complete);
  DoSmoothInstruction& SetUnscaleTime(bool unscale);
  /// Runs `loopCount` times in all, or without end if that is negative. A yoyo runs back and forth.
  DoSmoothInstruction& SetLoop(int loopCount, bool likeYoyo);
  /// Runs from the target to the start instead.
  DoSmoothInstruction& From();

  /// A routine that runs a copy of this instruction.
  operator Routine() const { return std::make_shared<DoSmoothInstruction>(*this); }

  bool MoveNext() override;

 private:
  void Advance();
  void BeginNextLoop();

  Vec3 start_value_;
  Vec3 current_;
  Vec3 target_;
  /// Units per second.
  float multiplier_;
  bool unscaled_time_ = false;
  int loops_left_ = 0;
  bool like_yoyo_ = false;
  Event<> complete_;
  Action<float> change_float_;
  Action<Vec3> change_vector_;
};

}  // namespace Klemo
