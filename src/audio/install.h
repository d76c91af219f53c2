#pragma once

#include "framework/klemo.h"
#include "platform/application.h"

namespace Klemo::Audio {

/// Adds the music switch to the developer menu. The service itself starts on first use.
void Install(Application& app);

}  // namespace Klemo::Audio
