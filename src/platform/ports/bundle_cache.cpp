/*
 * Stores downloaded bundles as files under the cache folder, at `bundles/<name>/<version>`, with
 * no index beside them: what is on the disk is the whole state. Each operation first turns its
 * address into a path through `FolderOf` or `FileOf`, and touches no file if that gives none.
 * `Admit` writes the archives that `Open` later reads back, and both return a bundle only if the
 * archive could be opened.
 */
#include "platform/ports/bundle_cache.h"

#include "platform/core/files.h"
#include "platform/ports/device.h"

namespace platform::BundleCache {
namespace {

/// Each bundle has a folder, which holds a file for each version.
std::optional<std::string> FolderOf(std::string_view address) {
  return Files::Inside(Device::facts().cache_folder + "/bundles", BundleNameOf(address));
}

std::optional<std::string> FileOf(std::string_view address, const Hash128& version) {
  const auto folder = FolderOf(address);
  return folder ? std::optional(*folder + "/" + version.ToString()) : std::nullopt;
}

}  // namespace

bool IsCached(std::string_view address, const Hash128& version) {
  const auto file = FileOf(address, version);
  return file && Files::Exists(*file);
}

void ClearVersion(std::string_view address, const Hash128& version) {
  if (const auto file = FileOf(address, version)) Files::Remove(*file);
}

void ClearAllVersions(std::string_view address) {
  if (const auto folder = FolderOf(address)) Files::Remove(*folder);
}

void ClearOtherVersions(std::string_view address, const Hash128& kept) {
  const auto folder = FolderOf(address);
  if (!folder) return;
  for (const std::string& version : Files::List(*folder)) {
    // Compared as text, because `FileOf` names each file by the same `ToString`. Anything else in
    // the folder goes too, even if its name is no version.
    if (version != kept.ToString()) Files::Remove(*folder + "/" + version);
  }
}

std::shared_ptr<AssetBundle> Open(std::string_view address, const Hash128& version) {
  if (!IsCached(address, version)) return nullptr;
  const std::string file = *FileOf(address, version);
  // A read that fails is passed on as an empty archive.
  auto bundle = AssetBundle::FromMemory(BundleNameOf(address), Files::Read(file).value_or(""));
  if (!bundle) {
    Log::Warning("The cached bundle {} is damaged, and is dropped", BundleNameOf(address));
    // Otherwise `IsCached` would go on answering true for a file that cannot be opened.
    ClearVersion(address, version);
  }
  return bundle;
}

std::shared_ptr<AssetBundle> Admit(std::string_view address, const Hash128& version,
                                   std::string_view archive) {
  auto bundle = AssetBundle::FromMemory(BundleNameOf(address), archive);
  if (!bundle) return nullptr;
  // Only reached once the archive has opened, so a broken download is never written.
  const auto file = FileOf(address, version);
  if (!file || !Files::Write(*file, archive)) Log::Warning("The bundle {} cannot be cached", bundle->name());
  return bundle;
}

}  // namespace platform::BundleCache
