#pragma once

#include "framework/klemo.h"
#include "platform/application.h"

namespace Klemo {

/// Adds the framework's start-up hooks and developer-menu extensions.
void Install(Application& app);

}  // namespace Klemo
