/*
 * Maps delayed calls onto CoroutineHandler, negating `undestroyable` to choose the scene host.
 * Invoke and InvokeRepeating check their arguments and build a Wait on the chosen clock, while the
 * two DelayedCall forms pass on a ready instruction.
 */
#include "framework/runtime/delayed_call_handler.h"

#include <stdexcept>

#include "framework/runtime/coroutine_handler.h"
#include "framework/runtime/next_frame_call.h"
#include "platform/core/time.h"

namespace Klemo::DelayedCallHandler {
namespace {

void RequireCallback(const Action<>& callback) {
  if (callback == nullptr) throw std::invalid_argument("callback: cannot be empty");
}

}  // namespace

RoutineHandle DelayedCall(Action<> callback, float t, bool undestroyable) {
  return CoroutineHandler::Start(WaitRealSeconds(t), std::move(callback), !undestroyable);
}

RoutineHandle DelayedCallScaled(Action<> callback, float t, bool undestroyable) {
  return CoroutineHandler::Start(WaitSeconds(t), std::move(callback), !undestroyable);
}

RoutineHandle Invoke(Action<> callback, float time, bool realtime, bool undestroyable) {
  // Checked here so that the error reaches the caller and does not surface later inside a routine.
  RequireCallback(callback);
  // With a frame of 0.02 seconds, a delay of 0.01 goes to the next frame and one of 0.5 becomes a
  // Wait.
  if (time < Time::delta()) {
    NextFrameCall::Add(std::move(callback));
    return {};
  }
  const auto wait = std::make_shared<CoroutineHandler::Wait>(time, std::move(callback), false, realtime);
  return CoroutineHandler::Start(wait, !undestroyable);
}

RoutineHandle InvokeRepeating(Action<> callback, float repeat_rate, bool realtime, bool undestroyable) {
  RequireCallback(callback);
  // A period of zero would leave the repeating Wait nothing to wait for between calls.
  if (repeat_rate <= 0) throw std::invalid_argument("repeat_rate: cannot be zero");
  const auto wait =
      std::make_shared<CoroutineHandler::Wait>(repeat_rate, std::move(callback), true, realtime);
  return CoroutineHandler::Start(wait, !undestroyable);
}

void StopDelayedCall(const RoutineHandle& handle) { CoroutineHandler::Stop(handle); }

}  // namespace Klemo::DelayedCallHandler
