#pragma once

#include "platform/core/maths.h"
#include "platform/core/ref.h"

// What a component implements to hear of touches. An event goes to the node that was hit or, if that does not
// listen for it, to the nearest one above that does; there, every active component that listens hears it.
namespace platform {

class Node;

/// One finger, as a receiver sees it. Positions are screen pixels.
struct PointerEventData {
  int pointer_id = 0;
  Vec2 position{};
  /// How far it moved since the last frame.
  Vec2 delta{};
  Vec2 press_position{};
  /// The topmost graphic under the finger now.
  Ref<Node> hit;
  bool dragging = false;
};

class PointerDownReceiver {
 public:
  virtual ~PointerDownReceiver() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// Hears that a press is over: the finger lifted, or began to drag something else.
class PointerUpReceiver {
 public:
  virtual ~PointerUpReceiver() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// Hears of a finger that lands and lifts on it without dragging anything in between.
class PointerClickReceiver {
 public:
  virtual ~PointerClickReceiver() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

/// Hears of a finger that comes over, or leaves, its node or anything below it.
class PointerHoverReceiver {
 public:
  virtual ~PointerHoverReceiver() = default;
  virtual void OnPointerEnter(const PointerEventData& event) = 0;
  virtual void OnPointerExit(const PointerEventData& event) = 0;
};

/// Follows a finger that has moved too far for a tap.
class DragReceiver {
 public:
  virtual ~DragReceiver() = default;
  /// A finger has landed, and may go on to drag.
  virtual void OnPotentialDrag(const PointerEventData&) {}
  /// False leaves a drag that sets out in this direction to a receiver further up, if there is one.
  virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

/// Hears that its node has become, or has ceased to be, the event system's selected one.
class SelectionReceiver {
 public:
  virtual ~SelectionReceiver() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

}  // namespace platform
