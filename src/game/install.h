#pragma once

#include "game/tintaro.h"
#include "platform/application.h"

namespace Tintaro {

/// Adds the game's start-up hooks, scene offers, sorting layers and the reader of picture templates.
void Install(Application& app);

}  // namespace Tintaro
