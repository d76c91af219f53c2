#pragma once

#include "content/painting/painting_scene.h"

namespace content {

/// The template of a palette button.
void BuildColorButton(Node& root);

/// Adds the strip of colours above the banner's room. Returns the node that receives its buttons.
Node& AddPalette(const PaintingScene& stage);

}  // namespace content
