#include "app/install_game.h"

#include "content/install.h"
#include "framework/install.h"

namespace app {

void InstallGame(platform::Application& application) {
  Klemo::Install(application);
  content::Install(application);
}

}  // namespace app
