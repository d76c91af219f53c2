#pragma once

#include "platform/ui/canvas_element.h"

namespace platform {

/// Shows the particle system on its node in a canvas, in hierarchy order.
class ParticleGraphic final : public CanvasElement {
 public:
  Color color = kWhite;

  void DrawInCanvas(DrawList& list, const CanvasState& state) override;
};

}  // namespace platform
