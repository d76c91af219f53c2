#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bundles/managed_bundle.h"
#include "framework/runtime/enum_names.h"

namespace Klemo::AssetBundles {

/// What the main manifest is used for; a set of flags.
enum class ManifestLogic { Disabled = 1, CheckLanguages = 2, CheckHashVersion = 4, CheckAll = 6 };

EnumNames<ManifestLogic> NamesOf(ManifestLogic);

namespace BundleManifestStateExtension {
/// Whether `current` has every flag of `valid`.
constexpr bool HasState(ManifestLogic current, ManifestLogic valid) {
  return (static_cast<int>(current) & static_cast<int>(valid)) == static_cast<int>(valid);
}
}  // namespace BundleManifestStateExtension

/// The options of the bundle system: the resource "AssetBundlesSettings", over these defaults.
struct BundlesSettingsData {
  static std::shared_ptr<BundlesSettingsData> Load();

  /// Lists the voice bundle, and then that of the sounds that need no language.
  BundlesSettingsData();

  bool Has(ManifestLogic logic) const {
    return BundleManifestStateExtension::HasState(manifest_state, logic);
  }

  ManifestLogic manifest_state = ManifestLogic::Disabled;
  /// Days until a cached manifest is fetched anew.
  int update_manifest_delay = 7;
  bool debug_mode = false;
  /// Whether the manifest and the sound bundles wait for the network.
  bool wait_network_for_sounds = false;
  /// The storage to turn to when the main one fails; empty if there is none.
  std::string global_bundle_storage_alernativePath;
  std::vector<std::shared_ptr<ManagedBundle>> bundles;
};

}  // namespace Klemo::AssetBundles
