#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/scenes/loadable.h"
#include "platform/ports/asset_bundle.h"

namespace platform {
class BundleRequest;
}

namespace Klemo {
class WarningPanel;
}

namespace Klemo::AssetBundles {

using SharedBundle = std::shared_ptr<AssetBundle>;
/// Gets null if the load has failed.
using BundleCallback = Action<SharedBundle>;

/// Brings one bundle into memory: from the streaming folder, or from an https server by way of the cache.
/// A download waits for the network, is tried again when it fails, and reports its steps to analytics.
class LoadAssetBundle : public LoadableObject {
 public:
  static constexpr char analyticsTable[] = "asset_bundle";
  static constexpr int kDefaultAttempts = 3;

  explicit LoadAssetBundle(std::string address);
  ~LoadAssetBundle() override;

  /// Once the main server has failed, every download of this run goes to the other one.
  static bool isUsingAlternativeServer();
  static bool IsEditorOrStandalone();

  /// The callback runs once, and not at all if the load is disposed of first.
  LoadAssetBundle& OnComplete(BundleCallback callback);
  LoadAssetBundle& Unsubscribe(const BundleCallback& callback);
  /// The version in the cache. Without one, it is the global version of the assets.
  LoadAssetBundle& SetHash(const Hash128& hash);
  LoadAssetBundle& SetVersion(std::uint32_t version) { return SetHash(Hash128::FromVersion(version)); }
  LoadAssetBundle& SetGlobalVersion();
  LoadAssetBundle& SetWaitNetworkReachable(bool wait);
  /// Whether "not found" asks the player to update the application, and never ends the load.
  LoadAssetBundle& AllowUpdateApp(bool allowed);
  LoadAssetBundle& AllowRestartAfterError(bool allowed);
  LoadAssetBundle& AllowRestartAfterError(int attempts);
  /// What a bundle must hold to be delivered, such as `asset`. One from the cache that lacks it is dropped
  /// and downloaded again; a download that lacks it has failed.
  LoadAssetBundle& MustHold(std::string asset, std::function<bool(AssetBundle&)> holds);
  LoadAssetBundle& ClearAllCachedVersions();
  /// These two abandon any work, and make it ready to be started again.
  LoadAssetBundle& SetURL(std::string url);
  LoadAssetBundle& Reset();

  std::string bundle_url() const { return identifier(); }
  const Hash128& bundle_hash() const { return options_.hash; }
  bool IsCached() const;
  float progress() const override;

  /// Reads the address as a file, at once.
  SharedBundle Load();
  void CallLoadDoneEvent(SharedBundle bundle);
  void Dispose() override;
  /// A load that has not begun, with the same address and settings. The waiting callbacks move to it.
  std::shared_ptr<LoadAssetBundle> Renew();

  void HandleWaitServerConnection(bool isShow);

 protected:
  Routine GetInstruction() override;

 private:
  struct Requirement {
    std::string asset;
    std::function<bool(AssetBundle&)> holds;
  };
  struct Options {
    Hash128 hash;
    std::optional<Requirement> requirement;
    bool allow_wait_connection = true;
    bool allow_update_app_dialogue = true;
    int allowed_attempts = kDefaultAttempts;
  };
  /// What follows a request.
  enum class Next { End, RequestAtOnce, RequestLater, WaitForUpdate };

  // Each routine belongs to one run, and gives up once that run is over.
  bool Runs(int run) const { return run == run_ && !isDone(); }
  Routine LoadLocal(int run);
  Routine Download(int run);
  Routine WaitForNetwork(int run);
  Routine Request(int run);

  Next Judge(const BundleRequest& request);
  Next OnNotFound(const BundleRequest& request);
  Next OnCutShort(const BundleRequest& request);
  Next OnDownloaded(const BundleRequest& request);
  Next OnIncomplete(const BundleRequest& request);
  Next OnError(const std::string& message);
  bool IsBreakOnError(std::string error_message);
  /// Ends the load, and returns false, if there is none left.
  bool SpendAttempt();
  void UseAlternativeServer();
  std::optional<std::string> AlternativeURL() const;

  bool StillWaitReachable() const { return options_.allow_wait_connection && !isDone(); }
  bool StillShowDialog() const;
  void HandleNotReachableMessage();

  void BreakLoad(SharedBundle result);
  void OnLoadDoneReturn(SharedBundle bundle);
  void AbandonRun();

  Options options_;
  Event<SharedBundle> on_load_done_;
  int run_ = 0;
  int attempts_left_ = kDefaultAttempts;
  std::string last_error_;
  bool cached_version_ = false;
  bool stalled_ = false;
  /// The version that was asked for, whatever `SetHash` has said since.
  Hash128 requested_hash_;
  std::shared_ptr<BundleRequest> load_operation_;
  Ref<WarningPanel> network_panel_;
  Ref<WarningPanel> server_panel_;
};

}  // namespace Klemo::AssetBundles
