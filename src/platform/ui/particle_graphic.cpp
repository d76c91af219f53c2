/*
 * Draws the node's particle system with the canvas's matrix and tint, or nothing if it has none.
 */
#include "platform/ui/particle_graphic.h"

#include "platform/graphics/particle_system.h"

namespace platform {

void ParticleGraphic::DrawInCanvas(DrawList& list, const CanvasState& state) {
  if (const auto system = node().Get<ParticleSystem>())
    system->Draw(list, state.MatrixOf(node()), color * state.TintOf(*this));
}

}  // namespace platform
