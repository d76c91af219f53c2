#pragma once

#include "content/content.h"
#include "platform/scene/scene.h"

namespace content {

/// What the player sees while the game starts up.
void BuildInitScene(Scene& scene);

}  // namespace content
