/*
 * Runs a gesture on a tween and passes the tween's events on to the step's callback lists. Play
 * sets the animation and then lets the subclass create its tween, usually through Place and Run or
 * through Stay, which does both. SetFinger has to come before Play, because these methods use the
 * finger directly.
 */
#include "finger_tutorial/tutorial_primitive.h"

#include <algorithm>

#include "platform/motion/tween.h"

namespace Klemo_Tutorials {

void GestureStep::Play() {
  const Action<> show{this, &GestureStep::ShowFinger};
  // The callback lists last from one play to the next, so a step that is played again must not add
  // this one twice.
  if (std::ranges::count(_onStartCallbacks, show) == 0) _OnStart(show);
  DefineAnimation();
  CreateTweens();
}

void GestureStep::Pause() {
  if (_finger) _finger->Pause();
}

void GestureStep::Complete() {
  Kill();
  StartCallbacks(_onCompleteCallbacks);
}

void GestureStep::_SetLoops(int cycles, tween::LoopType type) {
  _loops = cycles;
  _loopType = type;
}

tween::Params GestureStep::tParams() {
  tween::Params params;
  params.loops = _loops;
  params.loop_type = _loopType;
  params.ease = _ease;
  params.delay = _delay;
  params.speed_based = _speedBased;
  params.unscaled = _unscaledTime;
  params.on_start = Running(_onStartCallbacks);
  params.on_update = Running(_onUpdateCallbacks);
  params.on_waypoint_change = {this, [this](int) { StartCallbacks(_onWaypointChangeCallbacks); }};
  params.on_step_complete = Running(_onStepCompleteCallbacks);
  params.on_complete = Running(_onCompleteCallbacks);
  return params;
}

void GestureStep::StartCallbacks(const Callbacks& callbacks) {
  const auto keep = weak_from_this().lock();  // a callback may destroy the tutorial that holds this step
  // The count is taken first, so a callback added during the run waits for the next one: if the
  // first of two adds a third, two are called now.
  for (std::size_t i = 0, count = callbacks.size(); i < count; ++i) callbacks[i]();
}

void GestureStep::Adopt(Node& parent) {
  if (_isParentAvaliable) Follow(parent);
}

void GestureStep::Place(const Spot& spot) {
  tween_.Kill();
  _finger->node().SetPosition(spot.position);
  _finger->GetSelfMeshRenderer().seen_with = spot.node;
}

void GestureStep::Run(const tween::Tween& tween, Clock clock) {
  const bool unscaled = clock == Clock::AsSet && _unscaledTime;
  // SetUnscaled has to follow SetParams, whose parameters carry `_unscaledTime` and would undo
  // Clock::Game. The skeleton gets the same flag, so that clip and tween keep the same time.
  tween_ = tween.SetParams(tParams()).SetUnscaled(unscaled);
  _finger->skeleton->unscaled_time = unscaled;
}

void GestureStep::Stay(const Spot& spot, float seconds, Clock clock) {
  Place(spot);
  Run(tween::Value(*_finger, 0, 1, seconds), clock);
}

void GestureStep::Follow(Node& parent) {
  _parent = parent;
  _OnUpdate({this, [this] { MoveFingerTo(_parent); }});
}

void GestureStep::MoveFingerTo(Ref<Node> target) {
  if (!target) return;
  _finger->node().SetPosition(target->position());
  _finger->GetSelfMeshRenderer().seen_with = target;
}

Action<> GestureStep::Running(const Callbacks& callbacks) {
  // The list is captured by reference, so callbacks added after the tween was made run too. It
  // must therefore be a member of this step, not a temporary.
  return {this, [this, &callbacks] { StartCallbacks(callbacks); }};
}

}  // namespace Klemo_Tutorials
