/*
 * Keeps the game's sounds in step with the chosen language. Once the manifest request answers, the
 * language-free bundle is set loading and a language is picked; its voice bundle is loaded, the
 * clips are read into a table and the language is marked ready. Two values carry the state:
 * target_lang_ is what is wanted and loaded_lang what is in place, and they differ while a change
 * is under way. A voice bundle that fails leads to the main language, unless some language is
 * already loaded.
 */
#include "bundles/localization_bundles.h"

#include <memory>
#include <vector>

#include "bundles/bundles_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/log/klemo_debug.h"
#include "framework/runtime/awake_static.h"
#include "framework/scenes/scene_loader.h"
#include "framework/settings/klemo_settings.h"
#include "platform/ports/device.h"

namespace Klemo::AssetBundles {
namespace {

using SceneManagement::SceneLoaderBase;

constexpr const Utility::LogChannel& kLog = KlemoDebug::Localization;

ManagedBundle& VoiceBundle() { return *BundlesManager::GetBundle(BundlesManager::localizedBundle); }

bool HasManifest() { return MainManifest::GetState() == MainManifest::State::Loaded; }

}  // namespace

/// Reads the clips of a bundle, a few in each frame, into one of the storage's two tables.
class LocalizationBundles::LoadAudioAsync {
 public:
  LoadAudioAsync(bool localized, LocalizationBundles& handler)
      : localized_(localized), language_(handler.target_lang_), handler_(handler) {}

  void Load(AssetBundle& bundle) const {
    if (IsNeededAtOnce()) return BufferClips(bundle.LoadAllClips());
    // The callback takes a copy of this loader, because the callers create it as a temporary that
    // is gone before the clips arrive.
    const LoadableAsyncOperation::Callback on_complete = {
        handler_.get(),
        [load = *this](std::shared_ptr<AsyncOperation> operation) { load.OnComplete(*operation); }};
    LoadableExtensions::OnComplete(bundle.LoadAllClipsAsync(), on_complete)->LoadForNextScene();
  }

 private:
  /// The editor may start in any scene, and then no transition waits for the clips.
  bool IsNeededAtOnce() const {
    return Device::facts().in_editor && (!localized_ || handler_->loaded_lang == Language::None) &&
           !SceneLoaderBase::IsSceneActive(SceneLoaderBase::zero_scene);
  }

  void OnComplete(const AsyncOperation& operation) const {
    // The player may have chosen another language while these clips were being read.
    if (localized_ && language_ != handler_->target_lang_) return;
    BufferClips(static_cast<const ClipsOperation&>(operation).clips);
  }

  void BufferClips(const std::vector<Clip>& clips) const {
    if (clips.empty()) {
      kLog.Error("{} AssetBundle have no AudioClips", localized_ ? "Localized" : "Non-Localized");
    } else {
      Sounds& table = localized_ ? handler_->language_sounds : handler_->nonlanguage_sounds;
      // Cleared only when there are new clips, so no sound of the former language stays among
      // them; an empty bundle leaves the table as it was.
      table.clear();
      for (const Clip& clip : clips) AddSound(clip, table);
    }
    if (localized_) handler_->SetReadyLanguage(language_, true);
  }

  bool localized_;
  Language language_;
  Ref<LocalizationBundles> handler_;
};

std::string LocalizationBundles::GetLangBundlePath(Language language) {
  return language == Language::None ? std::string() : VoiceBundle().path.Path(language);
}

LocalizationBundles::LocalizationBundles() {
  MainManifest::GetManifest({this, &LocalizationBundles::InitMainManifest});
}

void LocalizationBundles::InitMainManifest(SharedManifest manifest) {
  BundlesManager::GetBundle(BundlesManager::nonLocalizedBundle)
      ->OnEachLoad({this, &LocalizationBundles::InitNonLanguage})
      .WaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds)
      .LoadOnZeroScene();
  // The list must be updated before the language is chosen, as InitLanguage asks what is
  // available.
  MainManifest::UpdateAvailableLanguagesList(manifest);
  InitLanguage(Languages::GetOverrideLanguage(Languages::DetectLanguage(false)));
}

void LocalizationBundles::InitLanguage(Language required_lang) {
  if (required_lang == target_lang_) return;
  if (target_lang_ != Language::None) VoiceBundle().AbortLoad();

  // Availability is judged only with a manifest. Say French is wanted but not available: with
  // German loaded, German becomes the target again and nothing is loaded; with nothing loaded, the
  // main language is tried instead.
  if (HasManifest() && !Languages::IsAvailable(required_lang)) {
    if (loaded_lang != Language::None) return SetTarget(loaded_lang);
    if (required_lang == Languages::GetMainLanguage()) {
      return kLog.Error("Initialization language are skipped because {} bundles not found.",
                        NameOf(required_lang));
    }
    required_lang = Languages::GetMainLanguage();
  }
  SetTarget(required_lang);
  if (required_lang != loaded_lang) LoadTarget();
}

void LocalizationBundles::SetTarget(Language language) {
  target_lang_ = language;
  OnTargetChanged(language);
}

void LocalizationBundles::LoadTarget() {
  // Retries and the update dialogue are for a bundle that ought to exist. Without a manifest, a
  // language other than the main one is merely tried, and its failure leads on to the fallback.
  const bool must_exist = HasManifest() || target_lang_ == Languages::GetMainLanguage();
  VoiceBundle()
      .SetTargetLang(target_lang_)
      .OnNextLoad({this, &LocalizationBundles::InitLanguageBundle})
      .AllowRestartAfterError(must_exist)
      .AllowUpdateApp(must_exist)
      .WaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds)
      .LoadOnZeroScene();
}

void LocalizationBundles::InitLanguageBundle(SharedBundle loaded_bundle) {
  if (loaded_bundle) return LoadAudioAsync(true, *this).Load(*loaded_bundle);
  if (BundlesManager::settings()->debug_mode) kLog.Warning("InitLanguage failure - AssetBundle is null!");
  if (loaded_lang != Language::None) return;

  const Language main = Languages::GetMainLanguage();
  // The main language has no further fallback, so its failure ends the chain here.
  if (target_lang_ == main) return SetReadyLanguage(main, false);
  // With no target set, InitLanguage does not abort a load that has already ended.
  target_lang_ = Language::None;
  InitLanguage(main);
}

void LocalizationBundles::InitNonLanguage(SharedBundle loaded_bundle) {
  if (!loaded_bundle) return kLog.Error("InitNonLanguage failure - AssetBundle is null!");
  LoadAudioAsync(false, *this).Load(*loaded_bundle);
}

Language LocalizationBundles::GetLoadedLang() const {
  // Gives the target even while its clips are still being read, and the detected language before
  // there is a target.
  return target_lang_ != Language::None ? target_lang_ : Languages::DetectLanguage(true);
}

bool LocalizationBundles::IsLanguageReady() const {
  return target_lang_ == loaded_lang && LocalizationStorage::IsLanguageReady();
}

void LocalizationBundles::LanguageBundleFreeMemory() {
  language_sounds.clear();
  VoiceBundle().Unload(true);
  loaded_lang = Language::None;
}

void LocalizationBundlesStorage::Init() {
  AwakeStatic::Done();
  // LocalizationBundles uses the registry's settings without a null check, and they are null while
  // storage is off.
  if (KlemoSettings::settings().asset_bundle_storage_enabled) {
    LocalizationManager::Initialize(std::make_shared<LocalizationBundles>());
  }
}

}  // namespace Klemo::AssetBundles
