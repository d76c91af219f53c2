/*
 * Starts routines on one of two hosts, the persistent service or a node made on demand for the
 * scene, and stops them on either. Callbacks are wrapped in a Wait, which first hands out its
 * instruction and makes the call when it is stepped again. The scene host is remembered in
 * SceneHost, so that later starts and stops find the same one.
 */
#include "framework/runtime/coroutine_handler.h"

#include "framework/log/catched_exception.h"
#include "platform/core/time.h"

namespace Klemo {
namespace {

class ForThisScene final : public Component {};

struct SceneHost {
  Ref<ForThisScene> host;
};

Ref<ForThisScene>& coroutines_on_scene() { return Static<SceneHost>::Get().host; }

Component& EnsureSceneHost() {
  Ref<ForThisScene>& host = coroutines_on_scene();
  // The host of a scene that is being taken down still exists, but can run nothing.
  if (!host || !host->active()) host = Node::Create("CoroutineOnScene").Add<ForThisScene>();
  return *host;
}

template <class Running>
void StopOnBothHosts(const Running& running) {
  if (!running) return;
  const Running kept = running;  // the caller's copy may live in the routine that is stopped
  // The handle or routine is not matched to a host here, so both are asked. Instance is used
  // instead of CheckAgent, so a stop does not create the service.
  if (const auto persistent = CoroutineHandler::Instance()) persistent->StopRoutine(kept);
  if (const auto on_scene = coroutines_on_scene()) on_scene->StopRoutine(kept);
}

Yield Delay(float seconds, bool realtime) {
  if (realtime) return Routine(std::make_shared<CoroutineHandler::WaitRealtime>(seconds));
  return WaitSeconds(seconds);
}

}  // namespace

CoroutineHandler::Wait::Wait(Yield instruction, Action<> callback, bool repeating)
    : instruction_(std::move(instruction)), callback_(std::move(callback)), repeating_(repeating) {}

CoroutineHandler::Wait::Wait(float delay, Action<> callback, bool repeating, bool realtime)
    : Wait(Delay(delay, realtime), std::move(callback), repeating) {}

bool CoroutineHandler::Wait::MoveNext() {
  // The first step only sets the flag and returns true, so that the instruction is waited for;
  // later steps make the call. A single Wait thus ends on step 2, while a repeating one calls on
  // steps 2, 3, 4 and so on.
  if (!std::exchange(call_action_, true)) return true;
  CatchedException::Guard("CoroutineHandler", callback_);
  if (repeating_) ResetInstruction();
  return repeating_;
}

void CoroutineHandler::Wait::Reset() {
  // Has to come before the flag is cleared, because ResetInstruction reads `call_action_` when a
  // routine refuses to start over.
  ResetInstruction();
  call_action_ = false;
}

void CoroutineHandler::Wait::ResetInstruction() {
  const Routine* routine = std::get_if<Routine>(&instruction_);
  // Only a routine is rewound; other instructions are handed out again unchanged.
  if (!routine || !*routine) return;
  try {
    (*routine)->Reset();
  } catch (const std::exception&) {
    // It cannot start over, and waiting for a finished routine would take no time at all.
    if (call_action_ && repeating_) instruction_ = NextFrame();
  }
}

// The time counts from construction, not from the first step: made at 10.0 with a delay of 2, it
// ends at the first step at or after 12.0.
CoroutineHandler::WaitRealtime::WaitRealtime(float delay)
    : delay_(delay), wait_time_(Time::precise_unscaled_now() + delay) {}

bool CoroutineHandler::WaitRealtime::MoveNext() { return Time::precise_unscaled_now() < wait_time_; }

void CoroutineHandler::WaitRealtime::Reset() { wait_time_ = Time::precise_unscaled_now() + delay_; }

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
  Component& host = bindOnScene ? EnsureSceneHost() : CheckAgent();
  return host.StartRoutine(std::move(routine));
}

RoutineHandle CoroutineHandler::Start(Yield instruction, Action<> callback, bool bindOnScene,
                                      bool repeating) {
  return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

Routine CoroutineHandler::InstructionCallback(Yield instruction, Action<> callback, bool repeating) {
  return std::make_shared<Wait>(std::move(instruction), std::move(callback), repeating);
}

void CoroutineHandler::Stop(const RoutineHandle& handle) { StopOnBothHosts(handle); }

void CoroutineHandler::Stop(const Routine& routine) { StopOnBothHosts(routine); }

void CoroutineHandler::StopAllOnScene() {
  if (const auto host = coroutines_on_scene()) host->StopAllRoutines();
}

RoutineHandle CoroutineExtensions::OnComplete(RoutineHandle handle, Action<> complete, bool bindOnScene) {
  // The handle becomes the instruction of a new Wait, and the handle returned belongs to that
  // Wait, not to the routine being waited for.
  return CoroutineHandler::Start(std::move(handle), std::move(complete), bindOnScene);
}

}  // namespace Klemo
