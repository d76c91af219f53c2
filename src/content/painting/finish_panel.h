#pragma once

#include "content/painting/painting_scene.h"

namespace content {

/// The buttons under a finished picture.
struct FinishButtons {
  Node& replay;
  Node& home;
};

/// What stands around a finished picture.
FinishButtons AddFinishPanel(const PaintingScene& stage, Action<> leave);

}  // namespace content
