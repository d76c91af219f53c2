#pragma once

#include "content/content.h"
#include "platform/scene/scene.h"

namespace content {

/// "MainMenu": the gallery of pictures, with the challenge and the daily gift.
void BuildMainMenu(Scene& scene);

}  // namespace content
