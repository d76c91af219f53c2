#pragma once

#include "app/options.h"

namespace app {

/// Runs the game in a desktop window until it quits. Throws if the window cannot be had.
void Play(const Options& options);

}  // namespace app
