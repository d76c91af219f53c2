#pragma once

#include "content/painting/painting_scene.h"

namespace content {

/// The brush and the bomb, which wait switched off until their boosters are used, and what carries out
/// every booster.
void AddBoosterTools(const PaintingScene& stage);

}  // namespace content
