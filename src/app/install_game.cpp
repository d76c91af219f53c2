/*
 * Passes one application through the installers in turn, so what they add to it is added in this
 * order. A new library belongs after those that it builds on and before those that need it.
 */
#include "app/install_game.h"

#include "ads/install.h"
#include "audio/install.h"
#include "bundles/install.h"
#include "content/install.h"
#include "finger_tutorial/install.h"
#include "framework/install.h"
#include "game/install.h"
#include "integrations/install.h"
#include "menu/install.h"

namespace app {

void InstallGame(platform::Application& application) {
  Klemo::Install(application);
  Klemo::Audio::Install(application);
  Klemo::AssetBundles::Install(application);
  Klemo::ADS::Install(application);
  Klemo_Tutorials::Install(application);
  Tintaro::Install(application);
  integrations::Install(application);
  menu::Install(application);
  content::Install(application);
}

}  // namespace app
