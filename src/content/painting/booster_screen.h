#pragma once

#include "content/painting/painting_scene.h"

namespace content {

/// The screen that opens over the painting when a booster has run out, and offers one for an advert.
/// Returns its root, which is off until then.
Node& AddBoosterScreen(const PaintingScene& stage);

}  // namespace content
