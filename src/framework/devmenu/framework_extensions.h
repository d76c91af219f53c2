#pragma once

#include "framework/klemo.h"

namespace Klemo {

/// Adds the developer menu's toggles for the log and for unlocked progress.
void AddFrameworkMenuExtensions();

}  // namespace Klemo
