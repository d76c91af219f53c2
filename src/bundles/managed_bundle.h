#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "bundles/main_manifest.h"
#include "framework/scenes/path_info.h"

namespace Klemo::AssetBundles {

/// One bundle of the storage: where it lies, which scenes need it, and the bundle itself while it is held.
/// As a scene offer it loads before those scenes and unloads before others. Make it with `std::make_shared`.
///
///     bundle->OnNextLoad({this, &Gallery::Show}).LoadForNextScene();
class ManagedBundle final : public Object,
                            public ISceneOffer,
                            public std::enable_shared_from_this<ManagedBundle> {
 public:
  /// The `versionFolder` that stands for the global one of the project settings.
  static constexpr char globalVersionFolder[] = "gvf";
  static constexpr int kEndlessAttempts = std::numeric_limits<int>::max();

  explicit ManagedBundle(PathInfo location) : path(std::move(location)) {}

  // Loading. A bundle that is held already is given to the waiting callbacks at once; after a failure, each
  // of these starts anew.
  ManagedBundle& LoadForNextScene();
  ManagedBundle& LoadAsync();
  ManagedBundle& LoadOnZeroScene();

  /// Runs once, just before the bundle is held.
  ManagedBundle& OnNextLoad(BundleCallback callback);
  ManagedBundle& UnsubscribeNextLoad(const BundleCallback& callback);
  /// Runs after every load that succeeds.
  ManagedBundle& OnEachLoad(BundleCallback callback);
  ManagedBundle& OnComplete(BundleCallback callback) { return OnNextLoad(std::move(callback)); }
  /// Takes from now on only a bundle that holds the asset `asset_name` of type `T`.
  template <class T>
  ManagedBundle& MustHold(const std::string& asset_name) {
    PrepareLoader().MustHold(asset_name, [asset_name](AssetBundle& bundle) {
      return static_cast<bool>(bundle.Load<T>(asset_name));
    });
    return *this;
  }
  ManagedBundle& Unsubscripted(const BundleCallback& callback) { return UnsubscribeNextLoad(callback); }

  // Settings of the coming load.
  ManagedBundle& WaitNetworkReachable(bool wait);
  ManagedBundle& AllowUpdateApp(bool allowed);
  /// Lasts until the loader is next prepared, which puts `allowRestartAfterErrorAttemts` back.
  ManagedBundle& AllowRestartAfterError(bool allowed);
  ManagedBundle& AllowRestartAfterError(int attempts);
  ManagedBundle& SetTargetLang(Language language);
  ManagedBundle& SetHash(const Hash128& hash);
  void SetHash(const SharedManifest& manifest);
  Hash128 GetHash();
  void InitHash();

  std::shared_ptr<ILoadable> GetLoader();
  /// Makes a loader if there is none. With an address, it points the loader there.
  LoadAssetBundle& PrepareLoader(const std::string& url = {});
  void AbortLoad();
  void Unload(bool unloadAllLoadedObjects);
  void Dispose();

  /// Never starts a load.
  template <class T>
  bool TryLoadAsset(std::string_view asset_name, std::type_identity_t<Asset<T>>& asset) const {
    asset = bundle_ ? bundle_->Load<T>(asset_name) : nullptr;
    return static_cast<bool>(asset);
  }

  bool isLoaded() const { return bundle_ != nullptr; }
  const SharedBundle& loadedBundle() const { return bundle_; }
  float progress() const;
  bool isAllowedRestartAfterError() const { return allowRestartAfterErrorAttemts != 0; }
  bool isInfinityAttemptsRestartAfterError() const {
    return allowRestartAfterErrorAttemts == kEndlessAttempts;
  }
  /// As the manifest lists it.
  std::string name() const;
  std::string GetURL(Language language) const;
  /// Its address, in the current language if it has one.
  std::string ToString() const;
  bool IsGlobalVersionFolder() const { return versionFolder == globalVersionFolder; }
  bool IsCached();
  bool IsCached(Language language, const Hash128& hash) const;

  bool operator==(const ManagedBundle& other) const { return path == other.path; }
  bool Equals(const ManagedBundle* other) const { return other && *this == *other; }
  std::size_t GetHashCode() const { return std::hash<PathInfo>()(path); }

  // For the registry.
  void InitDependentLogic();
  bool IsNeedPrepareLoad();
  /// Lets go of the bundle if it is held, and loads it again behind the next fade.
  void Reload();

  bool IsEmpty() override { return dependentAllScenes || dependentScenesArray.empty(); }
  bool IsValid() override { return true; }
  int priority() const override { return 500; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  bool CanBeShown(const std::string&, const std::string&) override { return false; }
  SceneSet ScenesList() const override { return {dependentScenesArray.begin(), dependentScenesArray.end()}; }
  std::string OfferScene() const override { return name(); }
  bool type() const override { return false; }

  // What the settings fill in.
  PathInfo path;
  std::string versionFolder = globalVersionFolder;
  int allowRestartAfterErrorAttemts = LoadAssetBundle::kDefaultAttempts;
  std::vector<std::string> dependentScenesArray;
  bool dependentAllScenes = false;
  /// There is one for each language.
  bool localized = false;
  /// It is loaded in the background once the start-up scene has gone.
  bool awakePrepare = false;
  bool unloadOnOtherScenes = false;

 private:
  /// A pointer of its own: a load may end, and be let go of, within the call that starts it.
  std::shared_ptr<LoadAssetBundle> GetPreparedLoader();
  /// False if there is nothing to load.
  bool PrepareLoadAction();
  void OnBundleLoaded(SharedBundle bundle);
  void OnManifest(SharedManifest manifest);
  /// With `warn`, it also says that the bundle is still needed.
  void Release(bool with_loaded_objects, bool warn = false);
  bool IsNeededBy(const std::string& scene) const;

  SharedBundle bundle_;
  std::shared_ptr<LoadAssetBundle> loader_;
  Event<SharedBundle> each_load_;
};

}  // namespace Klemo::AssetBundles
