#pragma once

#include "framework/klemo.h"
#include "platform/core/action.h"
#include "platform/core/routine.h"

/// Callbacks after a delay in seconds. They are dropped with the scene, unless they are `undestroyable`.
namespace Klemo::DelayedCallHandler {

/// In real time.
RoutineHandle DelayedCall(Action<> callback, float t, bool undestroyable = false);
/// In game time.
RoutineHandle DelayedCallScaled(Action<> callback, float t, bool undestroyable = false);

/// A delay shorter than this frame becomes a next-frame call, which has no handle and cannot be stopped.
/// Throws for an empty callback.
RoutineHandle Invoke(Action<> callback, float time, bool realtime = false, bool undestroyable = false);
/// The first call comes after one period. Throws for an empty callback, and for a period that is not
/// positive.
RoutineHandle InvokeRepeating(Action<> callback, float repeat_rate, bool realtime = false,
                              bool undestroyable = false);

void StopDelayedCall(const RoutineHandle& handle);

}  // namespace Klemo::DelayedCallHandler
