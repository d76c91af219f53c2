/*
 * Holds the list of bundles and loads them by index, for now or for the next scene. At the start
 * `StaticAwake` asks for the manifest, `PrepareLoaders` then sets up each bundle's dependent logic
 * and waits for the first scene to unload, and after that `PrepareNext` loads the bundles that
 * need it one after another. The settings and the position in that chain are shared through one
 * registry.
 */
#include "bundles/bundles_manager.h"

#include <utility>

#include "framework/log/klemo_debug.h"
#include "framework/runtime/awake_static.h"
#include "framework/scenes/scene_loader.h"
#include "framework/settings/klemo_settings.h"
#include "framework/ui/canvas_constructor.h"
#include "platform/core/static.h"
#include "platform/scene/scene_manager.h"

namespace Klemo::AssetBundles::BundlesManager {
namespace {

using SceneManagement::SceneLoaderBase;

struct Registry {
  Registry() {
    // With the storage switched off `settings` stays null; the list of bundles is then empty and
    // the count 0.
    if (!KlemoSettings::settings().asset_bundle_storage_enabled) return;
    settings = BundlesSettingsData::Load();
    KlemoDebug::AssetBundles.SetEnabled(settings->debug_mode);
  }

  std::shared_ptr<BundlesSettingsData> settings;
  int prepare_now_index = 0;
};

Registry& registry() { return Static<Registry>::Get(); }

// Returns a copy, so a loop over it keeps its bundles alive and is not upset by a change to the
// settings' own list.
std::vector<std::shared_ptr<ManagedBundle>> AllBundles() {
  if (!settings()) return {};
  return settings()->bundles;
}

}  // namespace

const BundlesSettingsData* settings() { return registry().settings.get(); }

int CountBundles() { return static_cast<int>(AllBundles().size()); }

// An index outside the list throws, whereas the search by postfix below returns null when nothing
// matches.
std::shared_ptr<ManagedBundle> GetBundle(int index) { return AllBundles().at(index); }

std::shared_ptr<ManagedBundle> GetBundle(std::string_view postfix) {
  for (const auto& bundle : AllBundles()) {
    if (bundle->path.postfix == postfix) return bundle;
  }
  return nullptr;
}

ManagedBundle& LoadForNextScene(int bundleIndex, BundleCallback completed) {
  // The callback is attached before the load starts, so that even a load which ends at once finds
  // it.
  return GetBundle(bundleIndex)->OnNextLoad(std::move(completed)).LoadForNextScene();
}

ManagedBundle& LoadAsync(int bundleIndex, BundleCallback completed) {
  return GetBundle(bundleIndex)->OnNextLoad(std::move(completed)).LoadAsync();
}

void UpdateAndReloadAllBundles() {
  MainManifest::GetManifest(&MainManifest::UpdateAvailableLanguagesList, true);
  // The languages are asked for first and the reload second. Without a manifest the reload is
  // skipped, and the bundles and the scene stay as they are.
  MainManifest::GetManifest([](SharedManifest manifest) { ReloadAllBundlesAndScene(std::move(manifest)); });
}

void ReloadAllBundlesAndScene() {
  for (const auto& bundle : AllBundles()) bundle->Reload();
  // Switching to the current scene builds it anew, after every bundle has been told to reload.
  SceneLoaderBase::SwitchToScene(SceneLoaderBase::GetCurrentSceneName());
}

void ReloadAllBundlesAndScene(SharedManifest manifest) {
  if (manifest) ReloadAllBundlesAndScene();
}

void AddReloadBundlesToHiddenMenu(Node& parent) {
  CanvasConstructor::AddButton(parent, "Update bundles", &UpdateAndReloadAllBundles);
}

void StaticAwake() {
  AwakeStatic::Done();
  if (KlemoSettings::AllowedAssetBundles()) MainManifest::GetManifest(&PrepareLoaders);
}

void PrepareLoaders(SharedManifest) {
  for (const auto& bundle : AllBundles()) bundle->InitDependentLogic();
  SceneManager::OnSceneUnloaded() += &ZeroSceneUnload;
}

void ZeroSceneUnload(const std::string& scene) {
  // Only the first scene of the build counts. The unloading of another one leaves the subscription
  // in place.
  if (scene != SceneManager::build_scene_names().front()) return;
  // Removed before the chain starts, so a later unload of the same scene does not start it again.
  SceneManager::OnSceneUnloaded() -= &ZeroSceneUnload;
  PrepareNext(nullptr);
}

// Is its own completion callback and ignores the argument. With three bundles of which 0 and 2
// need loading, the first call loads 0 and leaves the index at 1; its completion skips 1, loads 2
// and leaves 3; the last completion finds nothing more and ends the chain.
void PrepareNext(SharedBundle) {
  while (registry().prepare_now_index < CountBundles()) {
    // The index moves on before the check and the load, so no bundle is taken twice.
    const auto bundle = GetBundle(registry().prepare_now_index++);
    if (!bundle->IsNeedPrepareLoad()) continue;
    bundle->OnNextLoad(&PrepareNext).LoadAsync();
    return;
  }
}

}  // namespace Klemo::AssetBundles::BundlesManager
