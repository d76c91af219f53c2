#pragma once

#include "framework/klemo.h"
#include "platform/application.h"

namespace Klemo::AssetBundles {

/// Adds the start-up hooks of the sound bundles and of the registry, and the developer menu's update button.
void Install(Application& app);

}  // namespace Klemo::AssetBundles
