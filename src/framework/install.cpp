/*
 * Connects the framework to the application at start-up. The hooks are handed over as function
 * pointers under one of two phases, before or after the first scene, so Install itself runs none
 * of them and must be called before those phases come.
 */
#include "framework/install.h"

#include "framework/devmenu/framework_extensions.h"
#include "framework/localization/localization_storage.h"
#include "framework/runtime/pause_manager.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/application_info.h"
#include "framework/services/in_app_update.h"
#include "framework/ui/quality_settings_menu.h"

namespace Klemo {

void Install(Application& app) {
  AddFrameworkMenuExtensions();
  // Passes the function, not a listing, so nothing is fetched at this point.
  ConstSettings::SetStoreListingSource(&AppStore::ApplicationInfo::GetListing);
  app.AddStartupHook(StartupPhase::BeforeFirstScene, &QualitySettingsMenu::ApplyStoredLevel);
  app.AddStartupHook(StartupPhase::BeforeFirstScene, &Services::InAppUpdate::Init);
  app.AddStartupHook(StartupPhase::BeforeFirstScene, &SceneManagement::SplashMovie::Play);
  app.AddStartupHook(StartupPhase::AfterFirstScene, &PauseManager::StaticAwake);
  app.AddStartupHook(StartupPhase::AfterFirstScene, &Initialize::DOTweenInit::InitDefault);
  app.AddStartupHook(StartupPhase::AfterFirstScene, &SceneManagement::SceneLoaderBase::StaticAwake);
  app.AddStartupHook(StartupPhase::AfterFirstScene, &Localization::InitLocalization::Init);
}

}  // namespace Klemo
