/*
 * Drives the callbacks of components through shared rosters, one for each phase of the frame.
 * `Wake` comes first, then `Settle` works out whether a component is active and moves it in or out
 * of the rosters, and the `Run` methods walk them. A newly active component waits in `first_frame`
 * until `RunFirstFrames` moves it to the rosters of the regular phases. `Retire` ends it all, and
 * delayed calls are kept in a separate list.
 */
#include "platform/scene/component.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/roster.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/scene/life_cycle.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

// An empty `owner` marks an entry that has run, was cancelled or has lost its component;
// `RunInvokes` sweeps these out.
struct Invocation {
  Ref<const Component> owner;
  Action<> action;
  double due;
};

struct Lists {
  Roster<Component> awake;
  Roster<Component> first_frame;
  Roster<Component> fixed_step;
  Roster<Component> frame;
  Roster<Component> late_frame;
  std::vector<Invocation> invocations;
};

Lists& TheLists() { return Static<Lists>::Get(); }

template <class... Args>
void Call(Component& component, void (Component::*callback)(Args...), Args... args) {
  try {
    (component.*callback)(args...);
  } catch (const std::exception& exception) {
    Log::Exception(exception,
                   fmt::format("{} on \"{}\"", TypeName(typeid(component)), component.node().name()));
  }
}

template <class... Args>
void CallEach(Roster<Component>& roster, void (Component::*callback)(Args...), Args... args) {
  roster.ForEach([&](Component& component) {
    if (component.node().active_in_hierarchy()) Call(component, callback, args...);
  });
}

// Joins all three, whatever the component overrides. The base callbacks take it out again when
// first called, and this happens anew after each activation.
void JoinFrames(Component& component) {
  Lists& lists = TheLists();
  for (auto* roster : {&lists.fixed_step, &lists.frame, &lists.late_frame}) roster->Add(component);
}

void LeaveFrames(Component& component) {
  Lists& lists = TheLists();
  for (auto* roster : {&lists.first_frame, &lists.fixed_step, &lists.frame, &lists.late_frame}) {
    roster->Remove(component);
  }
}

}  // namespace

// A component that does not override one of these leaves its list, and costs the frame nothing more.
void Component::OnFixedStep() { TheLists().fixed_step.Remove(*this); }
void Component::OnFrame() { TheLists().frame.Remove(*this); }
void Component::OnLateFrame() { TheLists().late_frame.Remove(*this); }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Without a node only the flag is kept, since `Settle` needs the node to work out the state.
  if (node_) LifeCycle::Settle(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (retired_) return {};
  if (!node().active_in_hierarchy()) {
    Log::Error("A routine cannot start on the inactive node \"{}\"", node().name());
    return {};
  }
  // The first step runs inside `Start`, before the handle is in `routines_`, so `StopAllRoutines`
  // cannot reach it there. If the counter was 4 and is 5 afterwards, that step stopped them all
  // and the new routine must stop too.
  const int stop_alls = stop_alls_;
  const RoutineHandle handle = Routines::Start(std::move(routine));
  // Its first step switched the node off or stopped every routine here.
  if (!node().active_in_hierarchy() || stop_alls_ != stop_alls) handle.Stop();
  // Finished handles are dropped here, so the list does not grow with every routine ever started.
  std::erase_if(routines_, [](const RoutineHandle& old) { return !old.running(); });
  routines_.push_back(handle);
  return handle;
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (std::ranges::find(routines_, handle) != routines_.end()) handle.Stop();
}

void Component::StopRoutine(const Routine& routine) {
  const auto found = std::ranges::find_if(routines_, [&](const RoutineHandle& h) { return h.Runs(routine); });
  if (found != routines_.end()) found->Stop();
}

void Component::StopAllRoutines() {
  ++stop_alls_;
  // The list is taken out first, so a change to `routines_` while a handle stops cannot disturb
  // this loop.
  for (const RoutineHandle& handle : std::exchange(routines_, {})) handle.Stop();
}

void Component::Invoke(Action<> action, float seconds) {
  TheLists().invocations.push_back({this, std::move(action), Time::precise_now() + seconds});
}

void Component::CancelInvokes() {
  for (Invocation& invocation : TheLists().invocations) {
    // The entry is emptied rather than erased, because an action may cancel while `RunInvokes` is
    // walking the list by index.
    if (invocation.owner.get() == this) invocation.owner = nullptr;
  }
}

void LifeCycle::Wake(Component& component) {
  if (component.awake_ || component.retired_ || !component.node().active_in_hierarchy()) return;
  component.awake_ = true;
  TheLists().awake.Add(component);
  Call(component, &Component::OnWake);
}

// Brings `active_` into line with the node and the flags, and may be called at any change of
// these. Disabling alone leaves `present` true, which is why routines survive it.
void LifeCycle::Settle(Component& component) {
  const bool present = component.node().active_in_hierarchy() && !component.retired_;
  if (!present) component.StopAllRoutines();
  const bool active = present && component.awake_ && component.enabled_;
  // The new state is stored before any callback, so a nested call from `OnActive` or `OnInactive`
  // compares with the current state and does not repeat the callback.
  if (std::exchange(component.active_, active) == active) return;

  if (!active) {
    LeaveFrames(component);
  } else if (component.had_first_frame_) {
    JoinFrames(component);
  } else {
    // One that is switched off before its first frame leaves this roster too, and waits here again
    // when it is next active.
    TheLists().first_frame.Add(component);
  }
  Call(component, active ? &Component::OnActive : &Component::OnInactive);
}

void LifeCycle::Retire(Component& component) {
  // The flag is set before `Settle`, which then sees the component as absent, stops its routines
  // and sends `OnInactive` if it was active. `OnDestroyed` therefore comes last, and a second call
  // does nothing.
  if (std::exchange(component.retired_, true)) return;
  Settle(component);
  TheLists().awake.Remove(component);
  if (component.awake_) Call(component, &Component::OnDestroyed);
}

void LifeCycle::RunFirstFrames() {
  Roster<Component>& waiting = TheLists().first_frame;
  // Repeated until empty, so what a first frame activates gets its own first frame in this same
  // run.
  while (!waiting.empty()) {
    waiting.ForEach([&](Component& component) {
      waiting.Remove(component);
      component.had_first_frame_ = true;
      // Joined before the callback: if `OnFirstFrame` disables the component, `Settle` can take it
      // out again. In the other order an inactive component would end up in the rosters.
      JoinFrames(component);
      Call(component, &Component::OnFirstFrame);
    });
  }
}

void LifeCycle::RunFixedSteps() { CallEach(TheLists().fixed_step, &Component::OnFixedStep); }
void LifeCycle::RunFrames() { CallEach(TheLists().frame, &Component::OnFrame); }
void LifeCycle::RunLateFrames() { CallEach(TheLists().late_frame, &Component::OnLateFrame); }

void LifeCycle::RunInvokes() {
  std::vector<Invocation>& invocations = TheLists().invocations;
  // The count is fixed at the start, so a call added by an action waits for the next run, even
  // with a delay of 0.
  for (std::size_t i = 0, count = invocations.size(); i < count; ++i) {
    if (!invocations[i].owner || invocations[i].due > Time::precise_now()) continue;
    // Moved out before it runs, because the action may add calls and so reallocate the vector.
    const Invocation due = std::exchange(invocations[i], {});
    Guarded("a delayed call", due.action);
  }
  std::erase_if(invocations, [](const Invocation& invocation) { return !invocation.owner; });
}

void LifeCycle::TellPause(bool paused) { CallEach(TheLists().awake, &Component::OnApplicationPause, paused); }
void LifeCycle::TellFocus(bool focused) {
  CallEach(TheLists().awake, &Component::OnApplicationFocus, focused);
}
void LifeCycle::TellQuit() { CallEach(TheLists().awake, &Component::OnApplicationQuit); }

}  // namespace platform
