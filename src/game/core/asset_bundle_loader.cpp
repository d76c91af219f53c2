/*
 * Builds an index of bundles from the main manifest and answers lookups by name. Init asks for the
 * manifest, and ReadMainManifest, the callback, rebuilds the one shared Index; until then lookups
 * see only the configured bundles. GetBundle walks the list that SearchOrder joins from both
 * sources.
 */
#include "game/core/asset_bundle_loader.h"

#include <cctype>

#include "bundles/bundles_manager.h"
#include "game/core/app_loader.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/core/text.h"

namespace Tintaro::AssetBundleLoader {
namespace {

using namespace AssetBundles;
using Bundles = std::vector<std::shared_ptr<ManagedBundle>>;

struct Index {
  Bundles extendedBundles;
  std::vector<std::string> allBundles;
  int countOfPuzzles = 0;
};

Index& TheIndex() { return Static<Index>::Get(); }

/// The configured bundles first.
Bundles SearchOrder() {
  Bundles bundles;
  for (int i = 0; i < BundlesManager::CountBundles(); ++i) bundles.push_back(BundlesManager::GetBundle(i));
  bundles.insert(bundles.end(), TheIndex().extendedBundles.begin(), TheIndex().extendedBundles.end());
  return bundles;
}

bool ContainsWithoutDigitAfter(const std::string& text, const std::string& piece) {
  for (std::size_t at = text.find(piece); at != text.npos; at = text.find(piece, at + 1)) {
    // At the very end of the text this reads the terminating null, so a match there counts.
    // Searching "dorla10_dorla1" for "dorla1" rejects the first hit, which a 0 follows, and
    // accepts the second.
    if (!std::isdigit(static_cast<unsigned char>(text[at + piece.size()]))) return true;
  }
  return false;
}

}  // namespace

void Init() { MainManifest::GetManifest(&ReadMainManifest); }

void ReadMainManifest(SharedManifest manifest) {
  if (!manifest) return Log::Error("Main manifest failed to load");
  // Replacing the whole index keeps a second manifest from adding duplicates.
  Index& index = TheIndex() = {.allBundles = manifest->bundle_names()};
  // Throws without loaded settings, so AppLoader::Init must have run before the manifest arrives.
  const std::string picture_prefix = ToLower(NameOf(AppLoader::globalSettings().gameSceneName));
  for (const std::string& name : index.allBundles) {
    if (BundlesManager::GetBundle(name)) continue;
    const auto bundle = std::make_shared<ManagedBundle>(PathInfo(PathInfo::main_project_folder, name));
    bundle->SetHash(manifest);
    index.extendedBundles.push_back(bundle);
    // The bundle named exactly like the scene is not counted, and configured bundles never get
    // this far.
    if (Contains(name, picture_prefix) && name != picture_prefix) ++index.countOfPuzzles;
  }
}

const std::vector<std::string>& allBundles() { return TheIndex().allBundles; }

int countOfPuzzles() { return TheIndex().countOfPuzzles; }

std::shared_ptr<ManagedBundle> GetBundle(const std::string& bundleName) {
  std::shared_ptr<ManagedBundle> first_match;
  for (const auto& bundle : SearchOrder()) {
    if (bundle->path.postfix == bundleName) return bundle;
    // Remembered, not returned: an exact name later in the list still wins.
    if (!first_match && ContainsWithoutDigitAfter(bundle->path.postfix, bundleName)) first_match = bundle;
  }
  return first_match;
}

}  // namespace Tintaro::AssetBundleLoader
