/*
 * Follows each finger from landing to lifting and turns its touches into hover, press, drag and
 * click events. DispatchTouches finds or creates the Finger for a touch and hands the touch to
 * Follow, which raycasts first, because landing and lifting both read the hit that Hover stores.
 * Listeners are searched from the hit node upwards, so a parent can answer for its children. The
 * fingers and the active event systems live in one static Events.
 */
#include "platform/ui/event_system.h"

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/ports/input.h"
#include "platform/ports/window.h"
#include "platform/ui/canvas_walk.h"

namespace platform {
namespace {

constexpr float kDragThresholdInches = 0.07f;
constexpr float kMinDragThresholdPixels = 10;

/// Calls `visit(Receiver&)` for each active component of `node` that is one.
template <class Receiver, class Visit>
void ForEachReceiver(const Ref<Node>& node, Visit visit) {
  // Lets callers send to a pressed, clicked or dragged node that was never set, without a check of
  // their own.
  if (!node) return;
  node->ForEach<Component>([&](Component& component) {
    if (auto* receiver = component.active() ? As<Receiver>(component) : nullptr) visit(*receiver);
  });
}

template <class Receiver, class... Args>
void Send(const Ref<Node>& node, void (Receiver::*callback)(const Args&...), const Args&... args) {
  ForEachReceiver<Receiver>(
      node, [&](Receiver& receiver) { Guarded("a pointer event", [&] { (receiver.*callback)(args...); }); });
}

/// The nearest node, from `node` upwards, with a receiver that passes `test`.
template <class Receiver, class Test>
Ref<Node> FindListener(Ref<Node> node, Test test) {
  for (; node; node = node->parent()) {
    bool listens = false;
    ForEachReceiver<Receiver>(node, [&](Receiver& receiver) { listens |= test(receiver); });
    if (listens) break;
  }
  return node;
}

template <class Receiver>
Ref<Node> FindListener(Ref<Node> node) {
  return FindListener<Receiver>(node, [](Receiver&) { return true; });
}

/// One finger, from landing to lifting.
class Finger {
 public:
  explicit Finger(const Touch& touch) {
    event_.pointer_id = touch.finger_id;
    event_.press_position = touch.position;
  }

  int id() const { return event_.pointer_id; }

  void Follow(const Touch& touch) {
    event_.position = touch.position;
    event_.delta = touch.delta;
    if (touch.phase == TouchPhase::Canceled) return Leave();
    // A finger at rest causes no new raycast, so its hover stays as it was even if the interface
    // moves beneath it.
    if (touch.phase == TouchPhase::Stationary) return;

    Hover(EventSystem::Raycast(touch.position));
    if (touch.phase == TouchPhase::Began) return Land();
    if (!event_.dragging) BeginDragIfFar();
    // The move that begins a drag also sends the first OnDrag, right after OnBeginDrag.
    if (event_.dragging && touch.delta != Vec2(0)) Send(dragged_, &DragReceiver::OnDrag, event_);
    if (touch.phase == TouchPhase::Ended) Lift();
  }

  /// Ends whatever the finger began, without a click.
  void Leave() {
    // The release comes before the end of the drag, and the exits come last. Each step does
    // nothing if there is nothing to end, so this also serves a finger that only hovered.
    Release();
    Send(dragged_, &DragReceiver::OnEndDrag, event_);
    Hover(nullptr);
  }

 private:
  void Land() {
    landed_on_ = event_.hit;
    pressed_ = FindListener<PointerDownReceiver>(landed_on_);
    clicked_ = FindListener<PointerClickReceiver>(landed_on_);
    // A node that listens only for the release still counts as pressed, so that it gets its
    // OnPointerUp.
    if (!pressed_) pressed_ = FindListener<PointerUpReceiver>(landed_on_);

    const Ref<EventSystem> system = EventSystem::current();
    // Runs before OnPointerDown, so the old selection is gone by the time the pressed control
    // hears of the touch.
    if (system && system->selected() != pressed_) system->SetSelected(nullptr);
    for (Ref<Node> node = landed_on_; node; node = node->parent()) {
      Send(node, &DragReceiver::OnPotentialDrag, event_);
    }
    Send(pressed_, &PointerDownReceiver::OnPointerDown, event_);
  }

  void BeginDragIfFar() {
    const Vec2 way = event_.position - event_.press_position;
    if (glm::length(way) < EventSystem::drag_threshold()) return;
    // The nearest receiver that wants this direction comes first, even if a nearer one declines
    // it; only when none does is the nearest of any kind taken. The search starts where the finger
    // landed, not where it is now.
    dragged_ = FindListener<DragReceiver>(landed_on_, [way](DragReceiver& r) { return r.WantsDrag(way); });
    if (!dragged_) dragged_ = FindListener<DragReceiver>(landed_on_);
    if (!dragged_) return;

    event_.dragging = true;
    // Once a drag has begun the finger can no longer click, even if it returns to where it landed.
    clicked_ = nullptr;
    // A control that gives way to a dragged parent is released now; one that is dragged itself
    // stays pressed until the finger lifts.
    if (pressed_ != dragged_) Release();
    Send(dragged_, &DragReceiver::OnBeginDrag, event_);
  }

  void Lift() {
    Release();
    // A click needs the finger to lift over the same click receiver that it landed on. It follows
    // OnPointerUp, as Release has already run.
    if (clicked_ && clicked_ == FindListener<PointerClickReceiver>(event_.hit)) {
      Send(clicked_, &PointerClickReceiver::OnPointerClick, event_);
    }
    Leave();
  }

  // Clearing pressed_ before the call means that one press gets one OnPointerUp, though Lift
  // releases and then Leave does so again.
  void Release() { Send(std::exchange(pressed_, nullptr), &PointerUpReceiver::OnPointerUp, event_); }

  void Hover(const Ref<Node>& hit) {
    event_.hit = hit;
    std::vector<Ref<Node>> now;
    for (Ref<Node> node = hit; node; node = node->parent()) now.push_back(node);
    // Both lists hold the hit node and all its ancestors. Moving between two children of one panel
    // therefore sends an exit to the first and an enter to the second, and nothing to the panel.
    const std::vector<Ref<Node>> before = std::exchange(hovered_, now);
    for (const Ref<Node>& node : before) {
      if (std::ranges::count(now, node) == 0) Send(node, &PointerHoverReceiver::OnPointerExit, event_);
    }
    for (const Ref<Node>& node : now) {
      if (std::ranges::count(before, node) == 0) Send(node, &PointerHoverReceiver::OnPointerEnter, event_);
    }
  }

  PointerEventData event_;
  Ref<Node> landed_on_;
  Ref<Node> pressed_;
  Ref<Node> clicked_;
  Ref<Node> dragged_;
  std::vector<Ref<Node>> hovered_;
};

/// The fingers outlive any one event system, so that a scene change does not leave a button pressed.
struct Events {
  std::vector<EventSystem*> systems;
  std::vector<Finger> fingers;
};

Events& TheEvents() { return Static<Events>::Get(); }

}  // namespace

Ref<EventSystem> EventSystem::current() {
  // Systems are added at the back and erased in place, so the front is the oldest still active.
  return TheEvents().systems.empty() ? nullptr : TheEvents().systems.front();
}

void EventSystem::SetSelected(Ref<Node> node) {
  if (selected_ == node) return;
  Send(std::exchange(selected_, node), &SelectionReceiver::OnDeselect);
  // OnDeselect may itself select another node; the check then skips an OnSelect that would be out
  // of date.
  if (selected_ == node) Send(node, &SelectionReceiver::OnSelect);
}

Ref<Node> EventSystem::Raycast(Vec2 screen_point) {
  const std::vector<Ref<Node>> hits = RaycastAll(screen_point);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Ref<Node>> EventSystem::RaycastAll(Vec2 screen_point) { return RaycastCanvases(screen_point); }

bool EventSystem::IsPointerOverInterface() { return current() && Raycast(Input::pointer_position()); }

float EventSystem::drag_threshold() {
  // At 100 dpi the inches give 7 pixels, so the minimum of 10 holds; at 300 dpi they give 21.
  return std::max(kMinDragThresholdPixels, kDragThresholdInches * Screen::dpi());
}

void EventSystem::DispatchTouches() {
  std::vector<Finger>& fingers = TheEvents().fingers;
  if (!current()) {
    // The list is emptied before the fingers leave, so their callbacks already find no fingers in
    // it.
    for (Finger& finger : std::exchange(fingers, {})) finger.Leave();
    return;
  }
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Began) fingers.emplace_back(touch);
    const auto finger = std::ranges::find(fingers, touch.finger_id, &Finger::id);
    // A touch that began while no event system was active has no Finger, and is ignored until it
    // lands anew.
    if (finger == fingers.end()) continue;
    finger->Follow(touch);
    if (touch.lifted()) fingers.erase(finger);
  }
}

void EventSystem::OnActive() { TheEvents().systems.push_back(this); }
void EventSystem::OnInactive() { std::erase(TheEvents().systems, this); }

}  // namespace platform
