#include "bundles/main_manifest.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "bundles/bundles_manager.h"
#include "framework/log/klemo_debug.h"
#include "framework/runtime/next_frame_call.h"
#include "framework/runtime/utils.h"
#include "framework/settings/klemo_settings.h"
#include "platform/core/static.h"
#include "platform/ports/bundle_cache.h"
#include "platform/ports/device.h"
#include "platform/ports/preferences.h"

namespace Klemo::AssetBundles {
namespace {

const PathInfo& VoicePath() { return BundlesManager::GetBundle(BundlesManager::localizedBundle)->path; }

}  // namespace

std::string LoadManifestBundle::GetMainManifestURL() {
  return PathInfo(VoicePath().prefix, PathInfo::GetPlatformFolderName()).Path(Language::None);
}

LoadManifestBundle::LoadManifestBundle(std::string address) : LoadAssetBundle(std::move(address)) {
  // An archive without a readable manifest is no manifest at all: it must not stand in the cache for one.
  AllowUpdateApp(false)
      .AllowRestartAfterError(0)
      .MustHold("AssetBundleManifest",
                [](AssetBundle& bundle) { return static_cast<bool>(ManifestIn(bundle)); })
      .OnComplete({this, &LoadManifestBundle::OnBundleLoadDone});
}

LoadManifestBundle& LoadManifestBundle::OnComplete(ManifestCallback callback) {
  OnLoadDone += std::move(callback);
  return *this;
}

LoadManifestBundle& LoadManifestBundle::FallBackTo(std::uint32_t version) {
  fallback_ = Hash128::FromVersion(version);
  return *this;
}

SharedManifest LoadManifestBundle::ManifestIn(AssetBundle& bundle) {
  SharedManifest manifest = bundle.Load<BundleManifest>("AssetBundleManifest");
  if (!manifest) KlemoDebug::AssetBundles.Warning("The bundle {} holds no manifest", bundle.name());
  return manifest;
}

void LoadManifestBundle::OnBundleLoadDone(SharedBundle bundle) {
  if (!bundle && fallback_) bundle = OpenFallback();
  const SharedManifest manifest = bundle ? ManifestIn(*bundle) : nullptr;
  if (bundle) NextFrameCall::Add({kUnowned, [bundle] { bundle->Unload(false); }});
  std::exchange(OnLoadDone, {})(manifest);
}

SharedBundle LoadManifestBundle::OpenFallback() const {
  SharedBundle cached = BundleCache::Open(bundle_url(), *fallback_);
  if (cached)
    KlemoDebug::AssetBundles.Warning("No new manifest has come, so the one in the cache stays in use");
  return cached;
}

namespace MainManifest {
namespace {

/// The versions in the cache go round and round.
constexpr int kCacheVersions = 15;

struct ManifestState {
  SharedManifest instance;
  State manifest_state = State::Empty;
  std::shared_ptr<LoadManifestBundle> loader;
};

ManifestState& state() { return Static<ManifestState>::Get(); }

void BufferManifest(SharedManifest manifest) {
  state().manifest_state = manifest ? State::Loaded : State::NotFound;
  state().instance = std::move(manifest);
  state().loader = nullptr;
}

/// Whether the manifest is to be fetched anew from the server, rather than taken from the cache.
bool IsCheckDue(bool force) {
  const int days = BundlesManager::settings()->update_manifest_delay;
  const bool due =
      GetState() == State::Empty && (days <= 0 || Utils::HasTimePassed(timeCheckManifestPref, days, true));
  return Device::online() && (force || due);
}

/// The counter's turn, 0 before it has first moved. A stored value that it never takes counts as 0.
int StoredTurn() {
  const int turn = Preferences::GetInt(lastManifestCachePref);
  return turn >= 0 && turn <= kCacheVersions ? turn : 0;
}

/// The version in the cache of a turn of the counter. One that the cache does not hold makes the manifest
/// come from the server.
std::uint32_t VersionOf(int turn) {
  return KlemoSettings::settings().global_assets_version() * static_cast<std::uint32_t>(turn + 1);
}

bool IsCached(int turn) {
  return BundleCache::IsCached(LoadManifestBundle::GetMainManifestURL(),
                               Hash128::FromVersion(VersionOf(turn)));
}

void MoveCounterTo(int turn) {
  Preferences::SetInt(lastManifestCachePref, turn);
  if (BundlesManager::settings()->update_manifest_delay > 0)
    Utils::SetCurrentTimeToPref(timeCheckManifestPref);
}

/// Asks the cache for the version of the counter's turn; or, when a check is due, for that of the next turn,
/// which moves the counter on once it has come. Until then the manifest that was there stays in use, and a
/// check that fails is made again at the next start.
void ChooseVersion(LoadManifestBundle& loader, bool force) {
  const int turn = StoredTurn();
  if (!IsCheckDue(force)) {
    loader.SetVersion(VersionOf(turn));
    return;
  }
  const int next_turn = turn % kCacheVersions + 1;
  loader.FallBackTo(VersionOf(turn)).SetVersion(VersionOf(next_turn));
  loader.OnComplete({kUnowned, [next_turn](const SharedManifest& manifest) {
                       if (manifest && IsCached(next_turn)) MoveCounterTo(next_turn);
                     }});
}

std::optional<Language> LanguageOfBundle(std::string_view name, std::size_t postfix_length) {
  if (name.size() < postfix_length) return std::nullopt;
  name.remove_suffix(postfix_length);
  const std::optional<Language> language = ParseEnum<Language>(name);
  return language == Language::None ? std::nullopt : language;
}

}  // namespace

std::shared_ptr<ILoadable> GetManifest(ManifestCallback result_call, bool force_up_version) {
  if (!result_call) throw std::invalid_argument("resul_call");
  if (!force_up_version && (GetState() == State::Loaded || GetState() == State::NotFound)) {
    result_call(instance());
    return nullptr;
  }
  if (const auto running = state().loader; running && !running->isDone()) {
    running->OnComplete(std::move(result_call));
    return running;
  }
  if (!IsEnabledManifestLogic()) {
    BufferManifest(nullptr);
    result_call(nullptr);
    return nullptr;
  }

  const auto loader = std::make_shared<LoadManifestBundle>();
  ChooseVersion(*loader, force_up_version);
  loader->SetWaitNetworkReachable(BundlesManager::settings()->wait_network_for_sounds);
  loader->OnComplete(&BufferManifest).OnComplete(std::move(result_call));
  state().manifest_state = State::Empty;
  state().loader = loader;
  loader->LoadOnZeroScene();
  return loader;
}

SharedManifest instance() { return state().instance; }

State GetState() { return state().manifest_state; }

void Unload() {
  state().instance = nullptr;
  state().manifest_state = State::Unloaded;
}

bool IsEnabledManifestLogic() {
  const BundlesSettingsData* settings = BundlesManager::settings();
  return settings && !settings->Has(ManifestLogic::Disabled);
}

std::optional<std::vector<Language>> GetAvailableInManifes(const SharedManifest& manifest,
                                                           std::vector<std::string>* not_localized_result) {
  if (!manifest) {
    if (Device::facts().development_build) {
      KlemoDebug::AssetBundles.Warning(
          "Main Asset Bundle Manifest are not found and added available languages skipped.\n"
          "Asset Bundle with main Manifest must be placed: {}",
          LoadManifestBundle::GetMainManifestURL());
    }
    return std::nullopt;
  }
  std::vector<Language> languages = KlemoSettings::settings().localized_local_storage;
  for (const std::string& name : manifest->bundle_names()) {
    const std::optional<Language> language = LanguageOfBundle(name, VoicePath().postfix.size());
    if (!language) {
      if (not_localized_result) not_localized_result->push_back(name);
    } else if (std::ranges::find(languages, *language) == languages.end()) {
      languages.push_back(*language);
    }
  }
  return languages;
}

void UpdateAvailableLanguagesList(SharedManifest manifest) {
  const BundlesSettingsData* settings = BundlesManager::settings();
  if (!manifest || !settings || !settings->Has(ManifestLogic::CheckLanguages) || Device::facts().in_editor)
    return;
  KlemoSettings::SetAvailableLanguages(*GetAvailableInManifes(manifest));
}

}  // namespace MainManifest
}  // namespace Klemo::AssetBundles
