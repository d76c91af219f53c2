#pragma once

#include "platform/application.h"

namespace app {

/// Installs every library of the game, lowest first. The player, the play tester and the tests share it.
void InstallGame(platform::Application& application);

}  // namespace app
