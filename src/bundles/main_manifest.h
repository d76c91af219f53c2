#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bundles/load_asset_bundle.h"
#include "framework/localization/languages.h"

namespace Klemo::AssetBundles {

using SharedManifest = std::shared_ptr<const BundleManifest>;
/// Gets null if there is no manifest.
using ManifestCallback = Action<SharedManifest>;

/// Loads the bundle that holds a manifest, with no second attempt, and hands the manifest over. An archive
/// without a readable manifest is a failed download; one in the cache is dropped and downloaded again.
class LoadManifestBundle final : public LoadAssetBundle {
 public:
  /// The manifest lies among the other bundles, and bears the name of the platform's folder.
  static std::string GetMainManifestURL();

  explicit LoadManifestBundle(std::string address = GetMainManifestURL());

  LoadManifestBundle& OnComplete(ManifestCallback callback);
  /// If the download fails, the manifest that the cache holds at `version` is handed over instead.
  LoadManifestBundle& FallBackTo(std::uint32_t version);

  /// The manifest in a bundle that has opened; null, with a warning, if it holds none or a malformed one.
  static SharedManifest ManifestIn(AssetBundle& bundle);

  Event<SharedManifest> OnLoadDone;

 private:
  void OnBundleLoadDone(SharedBundle bundle);
  SharedBundle OpenFallback() const;

  std::optional<Hash128> fallback_;
};

/// The list of every bundle on the storage, with its version. It is loaded once in a run, and fetched anew
/// from the server every few days; until a new one has come, the one in the cache stays in use.
namespace MainManifest {

enum class State : std::uint8_t { Empty, Unloaded, Loaded, NotFound };

inline constexpr char timeCheckManifestPref[] = "MainManifestLastTime";
inline constexpr char lastManifestCachePref[] = "MainManifestCacheVersion";

/// Calls back at once if the answer is known. Otherwise it returns the load, which the next transition waits
/// for. Throws without a callback.
std::shared_ptr<ILoadable> GetManifest(ManifestCallback result_call, bool force_up_version = false);
SharedManifest instance();
State GetState();
void Unload();
bool IsEnabledManifestLogic();

/// The languages that ship with the game, then those with a voice bundle. Nothing without a manifest.
/// The names of the other bundles are appended to `not_localized_result`.
std::optional<std::vector<Language>> GetAvailableInManifes(
    const SharedManifest& manifest, std::vector<std::string>* not_localized_result = nullptr);
/// Offers the player just these languages, if the settings ask for it.
void UpdateAvailableLanguagesList(SharedManifest manifest);

/// Keeps a callback, to give it the manifest of a later moment.
struct CallResult {
  void Call() const { callback(instance()); }

  ManifestCallback callback;
};

}  // namespace MainManifest
}  // namespace Klemo::AssetBundles
