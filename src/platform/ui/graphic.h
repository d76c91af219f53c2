#pragma once

#include "platform/ui/canvas_element.h"

namespace platform {

/// Something coloured that fills its node's rectangle, and catches the touches on it even when it is clear.
class Graphic : public CanvasElement {
 public:
  Color color = kWhite;
  bool raycast_target = true;

  RectTransform& rect() const { return node().rect(); }

  void DrawInCanvas(DrawList& list, const CanvasState& state) final;
  bool Catches(Vec2 world) const final;

 private:
  void OnWake() override { rect(); }

  /// Called only if something would show. `matrix` leads from the node's space to the world.
  virtual void Paint(DrawList& list, const glm::mat4& matrix, Color tinted_color) = 0;
  /// In the node's space, all that `Paint` may touch. It is asked before each `Paint`.
  virtual Rect PaintedBounds() { return rect().rect(); }
};

}  // namespace platform
