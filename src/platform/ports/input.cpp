/*
 * Turns the window's events into one steady picture of the input for each frame. The `Feed`
 * functions only fill a queue. `BeginFrame` ages the last frame's state, then applies events in
 * order until one refuses; that one and all behind it wait for the next frame, which is how a
 * press and its release are kept apart. `State::touches` holds every finger, and `Sort` splits it
 * into the free and the claimed ones that callers see.
 */
#include "platform/ports/input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "platform/core/static.h"

namespace platform::Input {
namespace {

struct Key {
  KeyCode code;
  bool down;
  // True for a press and for a release alike, until `Age` clears it in the next frame.
  bool changed = true;
};

struct Wheel {
  float notches;
  Vec2 position;
};

struct CancelAll {};

/// Each `Apply` returns false if its event has to wait for the next frame.
struct State {
  Touch* FindTouch(int finger_id) {
    const auto found = std::ranges::find(touches, finger_id, &Touch::finger_id);
    return found == touches.end() ? nullptr : &*found;
  }

  Key* FindKey(KeyCode code) {
    const auto found = std::ranges::find(keys, code, &Key::code);
    return found == keys.end() ? nullptr : &*found;
  }

  // Waits while a lifted finger is still listed, so a finger that lifts and lands again gets a
  // fresh entry, and a new pointer can be chosen. A second landing of a finger that is already
  // down is dropped.
  bool Land(const Touch& fed) {
    if (std::ranges::any_of(touches, &Touch::lifted)) return false;
    if (touches.empty()) pointer_finger = fed.finger_id;
    if (!FindTouch(fed.finger_id)) touches.push_back(fed);
    return true;
  }

  bool Apply(const Touch& fed) {
    if (fed.phase == TouchPhase::Began) return Land(fed);
    Touch* touch = FindTouch(fed.finger_id);
    // An event for an unknown or lifted finger is used up without effect; returning false would
    // hold up the queue.
    if (!touch || touch->lifted()) return true;
    // A finger that landed in this frame stays `Began` until the next. A quick tap thus shows
    // `Began` in one frame and `Ended` in the following one.
    if (touch->phase == TouchPhase::Began) return false;
    // Added up before the position is replaced: moves from 10 to 14 and then to 20 in one frame
    // give 4 + 6 = 10.
    touch->delta += fed.position - touch->position;
    touch->position = fed.position;
    touch->phase = fed.phase;
    return true;
  }

  bool Apply(const Key& fed) {
    const Key* key = FindKey(fed.code);
    // A press and a release of the same key cannot share a frame, so the second waits.
    if (key && key->changed) return false;
    // A release only counts for a key that is down, and a repeated press of a held key is ignored,
    // so `KeyPressed` does not fire again.
    if (key && !fed.down) *FindKey(fed.code) = fed;
    if (!key && fed.down) keys.push_back(fed);
    return true;
  }

  bool Apply(const Wheel& fed) {
    wheel += fed.notches;
    // This holds only while no free finger is the pointer, as `BeginFrame` then puts that finger's
    // position over it.
    pointer_position = fed.position;
    return true;
  }

  bool Apply(const std::string& fed) {
    text += fed;
    return true;
  }

  bool Apply(CancelAll) {
    // Waits for the same reason as a lift: a finger that has just landed must be seen as pressed
    // for one frame.
    if (std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : touches) {
      if (!touch.lifted()) touch.phase = TouchPhase::Canceled;
    }
    return true;
  }

  // Lifted touches have to go first, because a claim or the pointer is dropped by finding that its
  // finger is no longer listed.
  void Age() {
    std::erase_if(touches, [](const Touch& touch) { return touch.lifted(); });
    std::erase_if(claimed, [this](int finger_id) { return !FindTouch(finger_id); });
    // Built without a delta, which sets it back to zero for a finger that does not move.
    for (Touch& touch : touches) touch = {touch.finger_id, TouchPhase::Stationary, touch.position};
    if (!pointer()) pointer_finger.reset();
    std::erase_if(keys, [](const Key& key) { return !key.down; });
    for (Key& key : keys) key.changed = false;
    text.clear();
    wheel = 0;
  }

  const Touch* pointer() { return pointer_finger ? FindTouch(*pointer_finger) : nullptr; }
  bool IsClaimed(int finger_id) const { return std::ranges::find(claimed, finger_id) != claimed.end(); }
  /// The pointer, unless it is claimed.
  const Touch* free_pointer() {
    const Touch* found = pointer();
    return found && !IsClaimed(found->finger_id) ? found : nullptr;
  }

  void Sort() {
    free_touches.clear();
    claimed_touches.clear();
    for (const Touch& touch : touches) {
      (IsClaimed(touch.finger_id) ? claimed_touches : free_touches).push_back(touch);
    }
  }

  std::deque<std::variant<Touch, Key, Wheel, std::string, CancelAll>> queue;
  std::vector<Touch> touches;
  std::vector<Key> keys;
  std::string text;
  float wheel = 0;
  std::optional<int> pointer_finger;
  Vec2 pointer_position{};
  /// Where the pointer was before this frame.
  Vec2 earlier_pointer_position{};

  std::vector<int> claimed;
  /// Both as `touches` is, for one frame.
  std::vector<Touch> free_touches;
  std::vector<Touch> claimed_touches;
};

State& TheState() { return Static<State>::Get(); }

}  // namespace

// The span looks into a list that `Claim` and `BeginFrame` rebuild, so it must not be kept across
// either.
std::span<const Touch> touches() { return TheState().free_touches; }

void Claim(int finger_id) {
  State& state = TheState();
  if (!state.FindTouch(finger_id) || state.IsClaimed(finger_id)) return;
  state.claimed.push_back(finger_id);
  // Sorted again at once, so the finger leaves `touches` in this very frame.
  state.Sort();
  // Takes back the move that this finger gave the pointer at the start of the frame.
  if (state.pointer_finger == finger_id) state.pointer_position = state.earlier_pointer_position;
}

std::span<const Touch> claimed_touches() { return TheState().claimed_touches; }

Vec2 pointer_position() { return TheState().pointer_position; }

bool pointer_pressed() {
  const Touch* pointer = TheState().free_pointer();
  return pointer && pointer->phase == TouchPhase::Began;
}

bool pointer_held() {
  const Touch* pointer = TheState().free_pointer();
  return pointer && !pointer->lifted();
}

// A pointer that is listed but not held has lifted, and is in its last frame.
bool pointer_released() { return TheState().free_pointer() && !pointer_held(); }

float wheel() { return TheState().wheel; }

bool KeyPressed(KeyCode key) {
  const Key* state = TheState().FindKey(key);
  return state && state->down && state->changed;
}

const std::string& typed_text() { return TheState().text; }

void FeedTouch(int finger_id, TouchPhase phase, Vec2 position) {
  TheState().queue.emplace_back(Touch{finger_id, phase, position});
}
void FeedKey(KeyCode key, bool down) { TheState().queue.emplace_back(Key{key, down}); }
void FeedWheel(float notches, Vec2 position) { TheState().queue.emplace_back(Wheel{notches, position}); }
void FeedText(std::string text) { TheState().queue.emplace_back(std::move(text)); }
void FeedCancel() { TheState().queue.emplace_back(CancelAll()); }

void BeginFrame() {
  State& state = TheState();
  // Has to come before the queue, or the new phases, text and wheel would be wiped before anyone
  // saw them.
  state.Age();
  state.earlier_pointer_position = state.pointer_position;
  const auto apply = [&state](const auto& event) { return state.Apply(event); };
  while (!state.queue.empty() && std::visit(apply, state.queue.front())) state.queue.pop_front();
  // Read after all events of the frame, so it is the finger's latest position.
  if (const Touch* pointer = state.free_pointer()) state.pointer_position = pointer->position;
  state.Sort();
}

}  // namespace platform::Input
