/*
 * Builds the settings of the bundle system in two layers: the constructor supplies a voice bundle
 * and a language-free sound bundle, and Load then lays the JSON resource over them. The place of a
 * bundle in the list is its index for the registry, so order matters in both layers. If the
 * resource gives no JSON object, the defaults stand as they are.
 */
#include "bundles/bundles_settings_data.h"

#include "framework/settings/scriptable_assets.h"
#include "framework/settings/settings_json.h"
#include "platform/scene/resources.h"

namespace Klemo::AssetBundles {
namespace {

std::shared_ptr<ManagedBundle> OnGlobalStorage(const char* postfix) {
  return std::make_shared<ManagedBundle>(PathInfo(std::string(postfix), false));
}

std::shared_ptr<ManagedBundle> ReadBundle(const Json& json) {
  const auto bundle = OnGlobalStorage("");
  ReadField(json, "path", bundle->path);
  ReadField(json, "versionFolder", bundle->versionFolder);
  ReadField(json, "allowRestartAfterErrorAttemts", bundle->allowRestartAfterErrorAttemts);
  ReadField(json, "dependentScenesArray", bundle->dependentScenesArray);
  ReadField(json, "dependentAllScenes", bundle->dependentAllScenes);
  ReadField(json, "localized", bundle->localized);
  ReadField(json, "awakePrepare", bundle->awakePrepare);
  ReadField(json, "unloadOnOtherScenes", bundle->unloadOnOtherScenes);
  return bundle;
}

void Read(const Json& json, BundlesSettingsData& settings) {
  ReadEnum(json, "manifest_state", settings.manifest_state);
  ReadField(json, "update_manifest_delay", settings.update_manifest_delay);
  ReadField(json, "debug_mode", settings.debug_mode);
  ReadField(json, "wait_network_for_sounds", settings.wait_network_for_sounds);
  ReadField(json, "global_bundle_storage_alernativePath", settings.global_bundle_storage_alernativePath);
  // Without this key the two default bundles stay. With it they are cleared first, or the entries
  // of the JSON would begin at index 2 and the registry's indexes 0 and 1 would still mean the
  // defaults. An empty array leaves no bundles.
  if (!json.contains("bundles")) return;
  settings.bundles.clear();
  for (const Json& bundle : json["bundles"]) settings.bundles.push_back(ReadBundle(bundle));
}

}  // namespace

EnumNames<ManifestLogic> NamesOf(ManifestLogic) {
  static constexpr EnumName<ManifestLogic> kNames[] = {{ManifestLogic::Disabled, "Disabled"},
                                                       {ManifestLogic::CheckLanguages, "CheckLanguages"},
                                                       {ManifestLogic::CheckHashVersion, "CheckHashVersion"},
                                                       {ManifestLogic::CheckAll, "CheckAll"}};
  return kNames;
}

std::shared_ptr<BundlesSettingsData> BundlesSettingsData::Load() {
  auto settings =
      Utils::CreateScriptableAsset<BundlesSettingsData>("Assets/Resources/AssetBundlesSettings.asset");
  const Json json = Resources::LoadSettings("AssetBundlesSettings");
  if (json.is_object()) Guarded("AssetBundlesSettings", [&] { Read(json, *settings); });
  return settings;
}

BundlesSettingsData::BundlesSettingsData()
    : bundles{OnGlobalStorage(".locale"), OnGlobalStorage("nonlanguage.locale")} {
  // Index 0 is the registry's localizedBundle, so the flag goes on the first entry alone.
  bundles.front()->localized = true;
}

}  // namespace Klemo::AssetBundles
