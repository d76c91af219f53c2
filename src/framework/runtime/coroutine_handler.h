#pragma once

#include "framework/runtime/agent_object.h"

namespace Klemo {

/// Runs routines for code that owns no component: on the service host, or on a host that dies with the scene.
class CoroutineHandler final : public AgentObject<CoroutineHandler> {
 public:
  /// Waits for something and then calls back, once or without end. What the callback throws is logged.
  class Wait final : public Steps {
   public:
    Wait(Yield instruction, Action<> callback, bool repeating);
    Wait(float delay, Action<> callback, bool repeating, bool realtime);

    bool MoveNext() override;
    Yield Current() const override { return instruction_; }
    void Reset() override;

   private:
    void ResetInstruction();

    Yield instruction_;
    Action<> callback_;
    bool repeating_;
    bool call_action_ = false;
  };

  /// Runs until `delay` seconds of unscaled time have passed since it was made or reset.
  class WaitRealtime final : public Steps {
   public:
    explicit WaitRealtime(float delay);

    bool MoveNext() override;
    void Reset() override;

   private:
    float delay_;
    double wait_time_;
  };

  static RoutineHandle Start(Routine routine, bool bindOnScene = false);
  static RoutineHandle StartOnScene(Routine routine) { return Start(std::move(routine), true); }
  static RoutineHandle Start(Yield instruction, Action<> callback, bool bindOnScene, bool repeating = false);
  /// A `Wait` that has not been started.
  static Routine InstructionCallback(Yield instruction, Action<> callback, bool repeating = false);

  static void Stop(const RoutineHandle& handle);
  static void Stop(const Routine& routine);
  static void StopAllOnScene();
};

namespace CoroutineExtensions {

inline void Kill(const RoutineHandle& handle) { CoroutineHandler::Stop(handle); }
/// Calls `complete` once the routine of `handle` has ended.
RoutineHandle OnComplete(RoutineHandle handle, Action<> complete, bool bindOnScene = false);

}  // namespace CoroutineExtensions

}  // namespace Klemo
