#pragma once

#include "content/painting/painting_scene.h"

namespace content {

/// The stars that a finished picture earns, and the challenge panel into which a super-star flies.
void AddStars(const PaintingScene& stage);

}  // namespace content
