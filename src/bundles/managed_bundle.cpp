/*
 * Holds at most one bundle in memory and manages the loader that fetches it. Each load call goes
 * through `PrepareLoadAction`, which either serves the waiting callbacks from the held bundle or
 * readies `loader_` and subscribes `OnBundleLoaded` to it. On success that method replaces
 * `bundle_` and lets the finished loader go. The settings of a coming load live on `loader_`,
 * which is made on first need, so even a call that only asks something, such as `GetHash`, may
 * create one. As a scene offer, the object takes scene changes as its signal to load or unload.
 */
#include "bundles/managed_bundle.h"

#include <algorithm>

#include "bundles/bundles_manager.h"
#include "framework/log/klemo_debug.h"
#include "framework/scenes/scene_loader.h"
#include "framework/settings/const_settings.h"
#include "framework/settings/klemo_settings.h"
#include "platform/core/text.h"
#include "platform/ports/bundle_cache.h"

namespace Klemo::AssetBundles {
namespace {

using SceneManagement::SceneLoaderBase;

constexpr const Utility::LogChannel& kLog = KlemoDebug::AssetBundles;

bool LogCached(bool cached) {
  kLog.Log("Cached {}", cached);
  return cached;
}

}  // namespace

ManagedBundle& ManagedBundle::LoadForNextScene() {
  kLog.Log("State: {}", loader_ && loader_->isDone());
  if (!PrepareLoadAction()) return *this;
  kLog.Log("Init load for next scene bundle: {}", name());
  GetPreparedLoader()->LoadForNextScene();
  return *this;
}

ManagedBundle& ManagedBundle::LoadAsync() {
  if (!PrepareLoadAction()) return *this;
  kLog.Log("Init Async load bundle: {}", name());
  GetPreparedLoader()->LoadAsync();
  return *this;
}

ManagedBundle& ManagedBundle::LoadOnZeroScene() {
  if (!PrepareLoadAction()) return *this;
  kLog.Log("Init Zero scene load bundle: {}", name());
  GetPreparedLoader()->LoadOnZeroScene();
  return *this;
}

bool ManagedBundle::PrepareLoadAction() {
  const BundleCallback hold = {this, &ManagedBundle::OnBundleLoaded};
  // While a loader exists, `name()` follows its address. With the bundle of one language held and
  // the loader pointed at another, the names differ and the load goes ahead.
  if (bundle_ && EqualsIgnoringCase(bundle_->name(), name())) {
    kLog.Log("Already loaded bundle: {}", name());
    if (const auto needless = std::exchange(loader_, nullptr)) {
      // `hold` must go first: otherwise `OnBundleLoaded` would be handed the bundle already held,
      // and would unload it before storing it again.
      needless->Unsubscribe(hold).CallLoadDoneEvent(bundle_);
      needless->Dispose();
    }
    return false;
  }
  if (loader_ && loader_->isDone()) loader_ = loader_->Renew();
  // Taking `hold` off and adding it again keeps it subscribed once, however often a load is asked
  // for, and puts it behind the callbacks added so far.
  PrepareLoader().Unsubscribe(hold).OnComplete(hold);
  return true;
}

// A failure leaves `bundle_` as it was and keeps the finished loader, which the next load call
// renews.
void ManagedBundle::OnBundleLoaded(SharedBundle bundle) {
  if (!bundle) return kLog.Log("OnBundleLoaded is Null");
  // The former bundle goes together with the objects loaded from it, before the `OnEachLoad`
  // callbacks run, so these have to fetch their assets from the new one.
  if (bundle_) bundle_->Unload(true);
  bundle_ = bundle;
  // A callback may have begun another load already.
  if (loader_ && loader_->isDone()) loader_ = nullptr;
  each_load_(bundle);
  kLog.Log("Loaded in memory {}", bundle->name());
}

ManagedBundle& ManagedBundle::OnNextLoad(BundleCallback callback) {
  PrepareLoader().OnComplete(std::move(callback));
  return *this;
}

ManagedBundle& ManagedBundle::UnsubscribeNextLoad(const BundleCallback& callback) {
  if (loader_) loader_->Unsubscribe(callback);
  return *this;
}

ManagedBundle& ManagedBundle::OnEachLoad(BundleCallback callback) {
  each_load_ += std::move(callback);
  return *this;
}

ManagedBundle& ManagedBundle::WaitNetworkReachable(bool wait) {
  PrepareLoader().SetWaitNetworkReachable(wait);
  return *this;
}

ManagedBundle& ManagedBundle::AllowUpdateApp(bool allowed) {
  PrepareLoader().AllowUpdateApp(allowed);
  return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(bool allowed) {
  PrepareLoader().AllowRestartAfterError(allowed);
  return *this;
}

ManagedBundle& ManagedBundle::AllowRestartAfterError(int attempts) {
  PrepareLoader().AllowRestartAfterError(attempts);
  return *this;
}

ManagedBundle& ManagedBundle::SetTargetLang(Language language) {
  PrepareLoader(GetURL(language));
  return *this;
}

ManagedBundle& ManagedBundle::SetHash(const Hash128& hash) {
  PrepareLoader().SetHash(hash);
  return *this;
}

void ManagedBundle::SetHash(const SharedManifest& manifest) {
  if (!manifest) return;
  // `OnManifest` ignores a manifest when there is no loader, so one is made first.
  PrepareLoader();
  OnManifest(manifest);
}

void ManagedBundle::OnManifest(SharedManifest manifest) {
  // The manifest may come long after it was asked for, when the loader has already been let go.
  if (manifest && loader_) loader_->SetHash(manifest->HashOf(name()));
}

Hash128 ManagedBundle::GetHash() { return PrepareLoader().bundle_hash(); }

void ManagedBundle::InitHash() {
  const BundlesSettingsData* settings = BundlesManager::settings();
  if (!loader_) {
    // `PrepareLoader` calls this method again once `loader_` is set, so the recursion ends after
    // one step.
    PrepareLoader();
  } else if (settings && settings->Has(ManifestLogic::CheckHashVersion)) {
    MainManifest::GetManifest({this, &ManagedBundle::OnManifest});
  } else if (IsGlobalVersionFolder()) {
    loader_->SetGlobalVersion();
  } else {
    loader_->SetVersion(ConstSettings::GetVersionNumber(versionFolder));
  }
}

std::shared_ptr<ILoadable> ManagedBundle::GetLoader() { return GetPreparedLoader(); }

std::shared_ptr<LoadAssetBundle> ManagedBundle::GetPreparedLoader() {
  PrepareLoader();
  return loader_;
}

LoadAssetBundle& ManagedBundle::PrepareLoader(const std::string& url) {
  if (!loader_) {
    loader_ = std::make_shared<LoadAssetBundle>(url.empty() ? ToString() : url);
    InitHash();
  } else if (!url.empty()) {
    loader_->SetURL(url);
    // The version belongs to the address, so it is chosen anew after `SetURL`; `OnManifest` looks
    // the hash up by the new name. A hash set by hand therefore belongs after `SetTargetLang`.
    InitHash();
  }
  return loader_->AllowRestartAfterError(allowRestartAfterErrorAttemts);
}

void ManagedBundle::AbortLoad() {
  if (loader_) std::exchange(loader_, nullptr)->Dispose();
}

void ManagedBundle::Unload(bool unloadAllLoadedObjects) {
  Release(unloadAllLoadedObjects, /*warn=*/dependentAllScenes);
}

void ManagedBundle::Release(bool with_loaded_objects, bool warn) {
  if (!bundle_) return;
  kLog.Log("Unload from memory {}", bundle_->name());
  if (warn) {
    kLog.Error(
        "{} is dependent all scenes but you call unload Bundle. You must Load again for use Assets from "
        "Bundle",
        ToString());
  }
  std::exchange(bundle_, nullptr)->Unload(with_loaded_objects);
}

void ManagedBundle::Dispose() {
  AbortLoad();
  Unload(false);
}

void ManagedBundle::Reload() {
  if (!bundle_) return;
  // The bundle has to be let go first, since `PrepareLoadAction` starts nothing while one of the
  // same name is held.
  Release(false);
  LoadForNextScene();
}

float ManagedBundle::progress() const {
  // A loader takes precedence, so a held bundle does not count as 1 while another load is being
  // prepared or is running.
  if (loader_) return loader_->progress();
  return bundle_ ? 1 : 0;
}

std::string ManagedBundle::name() const {
  if (loader_) return BundleNameOf(loader_->bundle_url());
  return BundleNameOf(localized ? Languages::GetLanguageName() + path.postfix : path.postfix);
}

std::string ManagedBundle::GetURL(Language language) const {
  const std::string version =
      IsGlobalVersionFolder() ? KlemoSettings::settings().global_assets_version_folder() : versionFolder;
  return path.Path(language, PathInfo::GetPlatformFolderName(), version, true);
}

std::string ManagedBundle::ToString() const {
  return GetURL(localized ? Languages::GetLanguage() : Language::None);
}

bool ManagedBundle::IsCached() { return LogCached(PrepareLoader().IsCached()); }

bool ManagedBundle::IsCached(Language language, const Hash128& hash) const {
  return LogCached(BundleCache::IsCached(GetURL(language), hash));
}

void ManagedBundle::InitDependentLogic() {
  if (dependentAllScenes) {
    LoadForNextScene();
  } else if (!dependentScenesArray.empty()) {
    // The offer serves later scene changes; the check below it serves the scene that is already
    // the target.
    SceneLoaderBase::AddOffer(shared_from_this());
    if (IsNeededBy(SceneLoaderBase::GetTargetSceneName())) LoadForNextScene();
  }
}

// Bundles for all scenes are left out, as `InitDependentLogic` loads them itself. One that is
// unloaded outside its scenes is wanted only until it is cached: with `dependentScenesArray`
// {"Dorla"} and `unloadOnOtherScenes` set, a cached bundle gives false, an uncached one true.
bool ManagedBundle::IsNeedPrepareLoad() {
  if (dependentAllScenes || !awakePrepare || bundle_) return false;
  return !unloadOnOtherScenes || dependentScenesArray.empty() || !IsCached();
}

// Only uses the scene change as a signal: it answers `Skipped` on every path, so the bundle never
// takes the place of the target scene.
OfferReply ManagedBundle::TryShow(const std::string& current_scene, const std::string& target_scene) {
  kLog.Log("Check '{}'bundle dependencies for scene {}", name(), target_scene);
  if (target_scene == current_scene) return OfferReply::Skipped;
  if (IsNeededBy(target_scene)) {
    if (!bundle_) LoadForNextScene();
  } else if (unloadOnOtherScenes) {
    Unload(false);
  }
  return OfferReply::Skipped;
}

bool ManagedBundle::IsNeededBy(const std::string& scene) const {
  return std::ranges::find(dependentScenesArray, scene) != dependentScenesArray.end();
}

}  // namespace Klemo::AssetBundles
