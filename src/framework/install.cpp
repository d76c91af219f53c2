#include "framework/install.h"

#include "framework/devmenu/framework_extensions.h"
#include "framework/runtime/pause_manager.h"
#include "framework/ui/quality_settings_menu.h"

namespace Klemo {

void Install(Application& app) {
  AddFrameworkMenuExtensions();
  app.AddStartupHook(StartupPhase::BeforeFirstScene, &QualitySettingsMenu::ApplyStoredLevel);
  app.AddStartupHook(StartupPhase::AfterFirstScene, &PauseManager::StaticAwake);
  app.AddStartupHook(StartupPhase::AfterFirstScene, &Initialize::DOTweenInit::InitDefault);
}

}  // namespace Klemo
