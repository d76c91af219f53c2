#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "bundles/bundles_settings_data.h"
#include "platform/scene/node.h"

/// The registry of the bundles that the settings list. It sees to it that each is loaded when it is needed.
namespace Klemo::AssetBundles::BundlesManager {

// Places in the list.
inline constexpr int localizedBundle = 0;
inline constexpr int nonLocalizedBundle = 1;

/// Null while the project settings have bundle storage switched off; the list is then empty.
const BundlesSettingsData* settings();

int CountBundles();
/// Throws if there is no such bundle.
std::shared_ptr<ManagedBundle> GetBundle(int index);
/// Null if there is no such bundle.
std::shared_ptr<ManagedBundle> GetBundle(std::string_view postfix);
ManagedBundle& LoadForNextScene(int bundleIndex, BundleCallback completed = {});
ManagedBundle& LoadAsync(int bundleIndex, BundleCallback completed = {});

/// Fetches the manifest anew, and then reloads.
void UpdateAndReloadAllBundles();
/// Loads the bundles that are held once more, behind a change to the current scene.
void ReloadAllBundlesAndScene();
/// Only if there is a manifest.
void ReloadAllBundlesAndScene(SharedManifest manifest);
void AddReloadBundlesToHiddenMenu(Node& parent);

// Start-up, step by step.
void StaticAwake();
void PrepareLoaders(SharedManifest manifest);
void ZeroSceneUnload(const std::string& scene);
/// Starts the next of the loads in the background, each of which ends by calling this again.
void PrepareNext(SharedBundle previous);

}  // namespace Klemo::AssetBundles::BundlesManager
