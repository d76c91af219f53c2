#pragma once

#include <string>

#include "bundles/main_manifest.h"
#include "framework/localization/localization_storage.h"

namespace Klemo::AssetBundles {

/// The storage whose clips come in bundles: one with the voice of each language, and one with all that needs
/// no language. The clips of the old language stay until those of the new one have been read.
class LocalizationBundles final : public Localization::LocalizationStorage {
 public:
  /// Empty for `Language::None`.
  static std::string GetLangBundlePath(Language language);

  LocalizationBundles();

  /// Does nothing: the language is chosen when the manifest has come.
  void InitLanguage() override {}
  void InitLanguage(Language required_lang) override;
  /// The target, even while it is on its way.
  Language GetLoadedLang() const override;
  bool IsLanguageReady() const override;

  void LanguageBundleFreeMemory();

  Event<Language> OnTargetChanged;

 private:
  class LoadAudioAsync;

  void InitMainManifest(SharedManifest manifest);
  void InitLanguageBundle(SharedBundle loaded_bundle);
  void InitNonLanguage(SharedBundle loaded_bundle);
  void SetTarget(Language language);
  void LoadTarget();

  Language target_lang_ = Language::None;
};

namespace LocalizationBundlesStorage {
/// The start-up hook that installs `LocalizationBundles`, if bundle storage is switched on.
void Init();
}  // namespace LocalizationBundlesStorage

}  // namespace Klemo::AssetBundles
