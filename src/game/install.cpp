/*
 * Registers the game's template reader, scene offers and start-up hooks with the platform in one
 * call, so that later loading can reach them.
 */
#include "game/install.h"

#include "game/core/app_loader.h"
#include "game/core/asset_bundle_loader.h"
#include "game/core/scene_offers.h"
#include "game/picture/picture_file.h"
#include "game/picture/picture_nodes.h"
#include "game/util/layer_controller.h"

namespace Tintaro {

void Install(Application& app) {
  PictureNodes::Install(app);
  AssetBundle::RegisterTemplateLoader(PictureFile::kEnding, &PictureFile::Read);

  SceneLoader::InitializeSceneOffer<InterstitialAdsOffer>();
  SceneLoader::InitializeSceneOffer<PremiumInterAdOffer>();
  SceneLoader::InitializeSceneOffer<SleeplessSceneOffer>();

  // The hooks are handed over as functions, so they run in the AfterFirstScene phase and not
  // during Install.
  app.AddStartupHook(StartupPhase::AfterFirstScene, &AppLoader::Init);
  app.AddStartupHook(StartupPhase::AfterFirstScene, &AssetBundleLoader::Init);
  app.AddStartupHook(StartupPhase::AfterFirstScene, &LayerController::Initialize);
}

}  // namespace Tintaro
