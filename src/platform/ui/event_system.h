#pragma once

#include <vector>

#include "platform/scene/node.h"
#include "platform/ui/pointer_events.h"

namespace platform {

/// Turns touches into pointer events, each finger on its own. While no event system is active, the
/// interface hears nothing.
class EventSystem final : public Component {
 public:
  /// The one that has been active the longest; null if none is.
  static Ref<EventSystem> current();

  /// The node that has the keyboard. Pressing a control selects it, and pressing anything else deselects it.
  Ref<Node> selected() const { return selected_; }
  void SetSelected(Ref<Node> node);

  /// The node of the topmost graphic that takes touches at a point of the screen.
  static Ref<Node> Raycast(Vec2 screen_point);
  /// All of them, the topmost first.
  static std::vector<Ref<Node>> RaycastAll(Vec2 screen_point);
  /// Whether an event system is active and the pointer is over any such graphic.
  static bool IsPointerOverInterface();

  /// How many pixels a finger may stray and still tap.
  static float drag_threshold();

  /// For the frame loop.
  static void DispatchTouches();

 private:
  void OnActive() override;
  void OnInactive() override;

  Ref<Node> selected_;
};

}  // namespace platform
