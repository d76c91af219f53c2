/*
 * Builds the tweens of three gestures: a pressed finger that moves along a route, the same with a
 * press before it and a release after it, and a swipe. The base class's Play calls DefineAnimation
 * and then CreateTweens, so the first picks the finger's clip and the second places the finger and
 * starts the motion. Drag and Swipe hand one tween to the base class, which adds the step's
 * settings. DragNDrop builds a sequence, applies settings to it itself, and so has its own Kill
 * and Pause.
 */
#include "finger_tutorial/travelling_steps.h"

#include "finger_tutorial/finger_utils.h"

namespace Klemo_Tutorials {
namespace {

using Animation = FingerAnimations;
using FingerUtils::lengths;

constexpr int kPathResolution = 10;

// The axis with the larger absolute part wins, and a tie goes to the horizontal one: (3, -5) gives
// Down, (-4, 4) gives Left, and a zero stroke gives Right.
Directions DominantDirection(Vec3 stroke) {
  if (std::abs(stroke.y) > std::abs(stroke.x)) return stroke.y < 0 ? Directions::Down : Directions::Up;
  return stroke.x < 0 ? Directions::Left : Directions::Right;
}

}  // namespace

// `start` is declared before `points`, so it is read from `positions` before the move empties
// that. `at(0)` is what throws on an empty list.
Route::Route(std::vector<Vec3> positions) : start(positions.at(0)), points(std::move(positions)) {}

Route::Route(const std::vector<Ref<Node>>& nodes) : start(*nodes.at(0)) {
  for (const Ref<Node>& node : nodes) points.push_back(node->position());
}

Drag::Drag(Route route, float seconds, tween::PathType path_type, tween::PathMode path_mode)
    : dragPositions(std::move(route)), type(path_type), mode(path_mode) {
  _duration = seconds;
}

void Drag::DefineAnimation() { _finger->SetAnimation(Animation::Tap_Down_Idle, Animation::None, true); }

void Drag::CreateTweens() {
  Place(dragPositions.start);
  Run(tween::Path(_finger->node(), dragPositions.points, _duration, type, mode, kPathResolution),
      Clock::AsSet);
}

DragNDrop::DragNDrop(Route route, float seconds, tween::PathType path_type, tween::PathMode path_mode)
    : wayPoints(std::move(route)), type(path_type), mode(path_mode) {
  _duration = seconds;
  // Travel ends with the Tap_Up clip, while a loop begins with the press. Play sets the press clip
  // for the first loop, and this sets it again after each one.
  _OnStepComplete({this, &DragNDrop::DefineAnimation});
}

DragNDrop::Pointer DragNDrop::SetPathType(tween::PathType path_type) {
  type = path_type;
  return self();
}

DragNDrop::Pointer DragNDrop::SetPathMode(tween::PathMode path_mode) {
  mode = path_mode;
  return self();
}

void DragNDrop::Pause() {
  GestureStep::Pause();
  drag.Pause();
}

void DragNDrop::DefineAnimation() {
  _finger->SetAnimation(Animation::Tap_Down, Animation::Tap_Down_Idle, false);
}

void DragNDrop::CreateTweens() {
  // Place ends the base class's tween, not `drag`, so the sequence of an earlier play has to be
  // killed here.
  Kill();
  Place(wayPoints.start);
  _finger->skeleton->unscaled_time = false;
  drag = tween::NewSequence(*_finger)
             .Append(StandStill().OnStart(Running(_onStartCallbacks)))
             .Append(Travel())
             .Append(StandStill())
             .SetLoops(_loops, _loopType)
             .SetDelay(_delay)
             .OnStepComplete(Running(_onStepCompleteCallbacks))
             .OnComplete(Running(_onCompleteCallbacks));
}

tween::Tween DragNDrop::StandStill() {
  return tween::Value(*_finger, 0, 1, lengths().TAP_DOWN_ANIM_LENGTH).OnUpdate(Updating(false));
}

tween::Tween DragNDrop::Travel() {
  return tween::Path(_finger->node(), wayPoints.points, _duration, type, mode, kPathResolution)
      .SetSpeedBased(_speedBased)
      .SetEase(_ease)
      .OnStart(Running(_onStartCallbacks))
      .OnPause(Running(_onPauseCallbacks))
      .OnUpdate(Updating(_unscaledTime))
      .OnWaypointChange({this, [this](int) { StartCallbacks(_onUpdateCallbacks); }})
      .OnComplete({this, [this] { _finger->SetAnimation(Animation::Tap_Up, Animation::Idle, false); }});
}

/// A sequence has one clock, so each of its parts sets that to its own while it plays.
Action<> DragNDrop::Updating(bool unscaled) {
  return {this, [this, unscaled] {
            drag.SetUnscaled(unscaled);
            StartCallbacks(_onUpdateCallbacks);
          }};
}

Swipe::Swipe(Spot spot, Directions direction, float degrees)
    : _startPosition(spot),
      _angle(degrees),
      _swipeType(SwipeType::Position),
      _swipeAnimation(Towards(Animation::Swipe_Up, direction)) {
  // Lets Adopt accept a parent. The swipe between two spots leaves this false, as following a node
  // would compete with the tween that moves the finger.
  _isParentAvaliable = true;
}

Swipe::Swipe(Spot from, Spot to)
    : _startPosition(from),
      _endPosition(to.position),
      _swipeType(SwipeType::Interval),
      _swipeAnimation(
          Towards(Animation::Swipe_Up_Stationary, DominantDirection(to.position - from.position))) {}

void Swipe::Kill() {
  GestureStep::Kill();
  // CreateTweens tilts the finger by `_angle`, and the other steps of a tutorial use the same
  // finger, so the tilt must not outlast this step.
  if (_finger) _finger->SetEulerAngle(0, 0, 0);
}

void Swipe::Pause() {
  GestureStep::Pause();
  // The base class freezes the finger's animation but not the tween, which would go on and
  // complete the step.
  tween_.Pause();
}

void Swipe::DefineAnimation() { _finger->SetAnimation(_swipeAnimation, Animation::None, true); }

void Swipe::CreateTweens() {
  if (_swipeType == SwipeType::Position) {
    _finger->SetEulerAngle(0, 0, _angle);
    // Clock::Game makes Run disregard `_unscaledTime`, so this swipe keeps to game time even after
    // SetUpdate(true). The moving swipe below follows that setting.
    Stay(_startPosition, lengths().SWIPE_ANIM_LEENGTH, Clock::Game);
  } else {
    Place(_startPosition);
    Run(tween::Move(_finger->node(), _endPosition, lengths().SWIPE_ANIM_LEENGTH), Clock::AsSet);
  }
}

}  // namespace Klemo_Tutorials
