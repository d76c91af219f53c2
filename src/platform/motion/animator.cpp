/*
 * Runs small state machines, one for each animator. `UpdateAll` steps the active ones, and each
 * step either enters a state or advances its time, then poses it and moves on to its next state
 * when it ends. States are referred to by index, which stays valid because they are only appended.
 */
#include "platform/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/core/roster.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/motion/skeleton_animation.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

struct ActiveAnimators : Roster<Animator> {};

}  // namespace

void Animator::AddState(State state) {
  if (state.trigger.empty()) state.trigger = state.name;
  states_.push_back(std::move(state));
}

void Animator::AddSkeletonState(SkeletonAnimation& skeleton, const std::string& name, bool loop,
                                std::string next) {
  // Reads `unscaled_time` on entry, so a later change reaches the skeleton only when a state is
  // next entered.
  const auto play = [this, &skeleton, name, loop] {
    skeleton.unscaled_time = unscaled_time;
    skeleton.SetAnimation(0, name, loop);
  };
  AddState({.name = name,
            .seconds = skeleton.data()->GetAnimation(name).duration,
            .loop = loop,
            .next = std::move(next),
            .on_enter = {&skeleton, play}});
}

void Animator::SetTrigger(std::string_view trigger) {
  // Removing the trigger first keeps it queued once, at the back, however often it is set.
  ResetTrigger(trigger);
  if (const auto state = Find(&State::trigger, trigger)) triggered_.push_back(*state);
}

void Animator::ResetTrigger(std::string_view trigger) {
  if (const auto state = Find(&State::trigger, trigger)) std::erase(triggered_, *state);
}

std::string_view Animator::state() const { return current_ ? states_[*current_].name : std::string_view(); }

std::optional<float> Animator::ClipLength(std::string_view name) const {
  const auto state = Find(&State::name, name);
  return state ? std::optional(states_[*state].seconds) : std::nullopt;
}

void Animator::UpdateAll() {
  Static<ActiveAnimators>::Get().ForEach(
      [](Animator& animator) { Guarded("an animator", [&] { animator.Update(); }); });
}

void Animator::OnActive() { Static<ActiveAnimators>::Get().Add(*this); }

void Animator::OnInactive() {
  Static<ActiveAnimators>::Get().Remove(*this);
  // If only the component was disabled, the node is still active, and the state and time stay for
  // it to resume.
  if (node().active_in_hierarchy()) return;
  current_.reset();
  triggered_.clear();
}

void Animator::Update() {
  if (states_.empty()) return;
  if (!triggered_.empty()) {
    // One trigger is taken per update, and the others wait for later ones.
    const std::size_t state = triggered_.front();
    triggered_.erase(triggered_.begin());
    Enter(state);
  } else if (!current_) {
    Enter(0);
  } else {
    time_ += unscaled_time ? Time::unscaled_delta() : Time::delta();
  }
  // `on_enter` is outside code and may have switched the node off, which clears `current_`.
  if (!current_ || at_rest_) return;

  const State& state = states_[*current_];
  if (state.loop && state.seconds > 0) time_ = std::fmod(time_, state.seconds);
  // A state of 0 seconds rests at once, even a looping one, so the division below never has a zero
  // divisor.
  at_rest_ = time_ >= state.seconds;
  const auto next = at_rest_ ? Find(&State::name, state.next) : std::nullopt;
  state.pose(at_rest_ ? 1 : time_ / state.seconds);
  // The final pose is shown before the change. Time left over is dropped: 0.32 into a state of 0.3
  // starts the next at 0. `current_` is tested again because the pose may have cleared it.
  if (next && current_) Enter(*next);
}

void Animator::Enter(std::size_t state) {
  current_ = state;
  time_ = 0;
  at_rest_ = false;
  // Called last, so that the callback already sees the new state.
  states_[state].on_enter();
}

std::optional<std::size_t> Animator::Find(std::string State::*key, std::string_view value) const {
  const auto found = std::ranges::find(states_, value, key);
  if (found == states_.end()) return std::nullopt;
  return found - states_.begin();
}

}  // namespace platform
