#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bundles/main_manifest.h"
#include "bundles/managed_bundle.h"
#include "game/tintaro.h"

/// The index of every bundle that the main manifest lists, configured or not.
namespace Tintaro::AssetBundleLoader {

/// The start-up hook that asks for the manifest.
void Init();
void ReadMainManifest(AssetBundles::SharedManifest manifest);

/// Their names, in the manifest's order.
const std::vector<std::string>& allBundles();
int countOfPuzzles();

/// The bundle of exactly this name, or else the first whose name contains it with no digit after it, so
/// that "dorla1" never finds "dorla10". Null if there is none.
std::shared_ptr<AssetBundles::ManagedBundle> GetBundle(const std::string& bundleName);

/// Calls back at once if the bundle is held. Otherwise the next transition loads it first. The callback gets
/// nothing if the bundle does not load, or lacks the asset.
template <class T>
void GetAssetForNextScene(AssetBundles::ManagedBundle& bundle, const std::string& assetName,
                          Action<Asset<T>> result) {
  const Action<AssetBundles::SharedBundle> take = {
      kUnowned, [assetName, result](const auto& loaded) {
        result(loaded ? loaded->template Load<T>(assetName) : nullptr);
      }};
  if (bundle.isLoaded()) return take(bundle.loadedBundle());
  bundle.MustHold<T>(assetName).OnNextLoad(take).LoadForNextScene();
}

}  // namespace Tintaro::AssetBundleLoader
