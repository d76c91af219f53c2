#include "app/install_game.h"

namespace app {

void InstallGame([[maybe_unused]] platform::Application& application) {}

}  // namespace app
