/*
 * Registers the menu page at once, but leaves both awakenings to hooks that run after the first
 * scene.
 */
#include "ads/install.h"

#include "ads/banner_lifecycle.h"
#include "ads/hidden_menu_ads_extension.h"

namespace Klemo::ADS {

void Install(Application& app) {
  HiddenMenuAdsExtension::Register();
  app.AddStartupHook(StartupPhase::AfterFirstScene, &AdsManager::AwakeManager);
  app.AddStartupHook(StartupPhase::AfterFirstScene, &SmallBannerLifecycle::StaticAwake);
}

}  // namespace Klemo::ADS
