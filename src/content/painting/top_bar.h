#pragma once

#include "content/painting/painting_scene.h"

namespace content {

/// The back button, the booster buttons with their counters, and the button that shows the whole picture.
void AddTopBar(const PaintingScene& stage, Action<> leave);

}  // namespace content
