#pragma once

#include <memory>
#include <string_view>

#include "platform/ports/asset_bundle.h"

/// The downloaded bundles, in the cache folder. A bundle is known by its name and version alone, whichever
/// server it came from, so each `address` may also be a bare name. No address leads out of the folder.
namespace platform::BundleCache {

bool IsCached(std::string_view address, const Hash128& version);
void ClearVersion(std::string_view address, const Hash128& version);
void ClearAllVersions(std::string_view address);
void ClearOtherVersions(std::string_view address, const Hash128& kept);

/// Null if it is not cached. A file that no longer opens is dropped.
std::shared_ptr<AssetBundle> Open(std::string_view address, const Hash128& version);
/// Opens a download, and keeps it if it opened. A full disk is logged, and the bundle is still returned.
std::shared_ptr<AssetBundle> Admit(std::string_view address, const Hash128& version,
                                   std::string_view archive);

}  // namespace platform::BundleCache
