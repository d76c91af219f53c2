#include "app/install_game.h"

#include "audio/install.h"
#include "bundles/install.h"
#include "content/install.h"
#include "finger_tutorial/install.h"
#include "framework/install.h"

namespace app {

void InstallGame(platform::Application& application) {
  Klemo::Install(application);
  Klemo::Audio::Install(application);
  Klemo::AssetBundles::Install(application);
  Klemo_Tutorials::Install(application);
  content::Install(application);
}

}  // namespace app
