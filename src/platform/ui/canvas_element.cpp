/*
 * Works out what groups, bounds and masks hand down a canvas, each Affect changing the state that
 * its node and those below it receive.
 */
#include "platform/ui/canvas_element.h"

namespace platform {

glm::mat4 CanvasState::MatrixOf(const Node& node) const {
  glm::mat4 matrix = node.matrix();
  for (int axis = 0; axis < 2; ++axis) {
    // Scaling the whole row, translation included, before adding the shift gives the same `world *
    // zoom + shift` that Bounded and Mask apply to their rectangles.
    for (int column = 0; column < 4; ++column) matrix[column][axis] *= zoom;
    matrix[3][axis] += shift[axis];
  }
  return matrix;
}

Color CanvasState::TintOf(const CanvasElement& element) const {
  return (tinted == &element ? tint : kWhite) * kWhite.WithAlpha(alpha);
}

void CanvasGroup::Affect(CanvasState& state) { state.alpha *= Clamp01(alpha); }

void Bounded::Affect(CanvasState& state) {
  const Rect world = node().rect().world_rect();
  state.bounds = Rect{world.min * state.zoom + state.shift, world.max * state.zoom + state.shift};
  state.clipped_away |= state.clip && !state.clip->Overlaps(*state.bounds);
}

void Mask::Affect(CanvasState& state) {
  const Rect world = node().rect().world_rect();
  Rect clip{world.min * state.zoom + state.shift, world.max * state.zoom + state.shift};
  if (state.clip) {
    clip.min = glm::max(clip.min, state.clip->min);
    // Masks that do not meet leave an empty clip, not an inverted one: 0 to 10 within 20 to 30
    // gives 20 to 20.
    clip.max = glm::max(clip.min, glm::min(clip.max, state.clip->max));
  }
  state.clip = clip;
}

}  // namespace platform
