#pragma once

#include "content/content.h"
#include "platform/scene/scene.h"

namespace content {

/// "StartScene": Dorla and Quillo greet the player while the game decides where to begin.
void BuildStartScene(Scene& scene);

}  // namespace content
