#pragma once

#include "content/layout.h"

namespace content {

/// The rate-me dialogue, on a canvas of its own.
void BuildRateMeCanvas(Node& root);
/// The same dialogue as a stop between two scenes.
void BuildRateMeScene(Scene& scene);

}  // namespace content
