#pragma once

#include "content/painting/painting_scene.h"

namespace content {

/// What stands around a finished picture. Returns the replay button.
Node& AddFinishPanel(const PaintingScene& stage, Action<> leave);

}  // namespace content
