/*
 * Registers start-up work for later: both hooks belong to the phase after the first scene, the
 * sound storage being added ahead of the registry, and the menu entry is handed over as a
 * callback.
 */
#include "bundles/install.h"

#include "bundles/bundles_manager.h"
#include "bundles/localization_bundles.h"
#include "framework/devmenu/hidden_menu_extension.h"

namespace Klemo::AssetBundles {

void Install(Application& app) {
  app.AddStartupHook(StartupPhase::AfterFirstScene, &LocalizationBundlesStorage::Init);
  app.AddStartupHook(StartupPhase::AfterFirstScene, &BundlesManager::StaticAwake);
  Utility::HiddenMenuExtensions::AddUtility("Klemo.AssetBundles.BundlesManager.AddReloadBundlesToHiddenMenu",
                                            &BundlesManager::AddReloadBundlesToHiddenMenu);
}

}  // namespace Klemo::AssetBundles
