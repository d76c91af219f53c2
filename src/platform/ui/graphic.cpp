/*
 * Paints an element only if its tint and bounds leave something to show, and tests touches against
 * its rectangle.
 */
#include "platform/ui/graphic.h"

#include "platform/graphics/draw_list.h"

namespace platform {

void Graphic::DrawInCanvas(DrawList& list, const CanvasState& state) {
  const Color tinted = color * state.TintOf(*this);
  if (tinted.a <= 0) return;
  const glm::mat4 matrix = state.MatrixOf(node());
  if (list.Shows(TransformedBounds(matrix, PaintedBounds()))) Paint(list, matrix, tinted);
}

bool Graphic::Catches(Vec2 world) const {
  if (!raycast_target) return false;
  const Rect local = rect().rect();
  const Rect box = TransformedBounds(node().matrix(), local);
  // A flat box is refused because ToLocal gives 0 on an axis scaled to nothing, which could fall
  // inside the rectangle.
  return box.width() > 0 && box.height() > 0 && box.Contains(world) && local.Contains(node().ToLocal(world));
}

}  // namespace platform
