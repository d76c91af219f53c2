/*
 * Builds the place of a downloadable file from a storage root, platform and version folders, and a
 * file name made of language and postfix. GetRoot chooses between the file's own prefix, the
 * global storage and no root, and without a root Path falls back to a local folder. The root is
 * joined as it stands, so it must bring its own trailing separator.
 */
#include "framework/scenes/path_info.h"

#include "framework/localization/languages.h"
#include "framework/settings/klemo_settings.h"
#include "platform/ports/bundle_cache.h"

namespace Klemo {
namespace {

// An empty name stays empty, so a part that is left out adds no stray separator.
std::string AsFolder(const std::string& name) { return name.empty() ? name : name + PathInfo::separator; }

std::string FileName(Language lang, const std::string& postfix) {
  return lang == Language::None ? postfix : ToLower(NameOf(lang)) + postfix;
}

const char* UnifiedName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::MacOS:
      return PathInfo::osx_standalone_unified;
    case RuntimePlatform::Windows:
      return PathInfo::windows_standalone_unified;
    case RuntimePlatform::IOS:
      return PathInfo::ios_unified;
    case RuntimePlatform::Android:
      return PathInfo::android_unified;
    case RuntimePlatform::Linux:
      break;
  }
  return "Linux";
}

}  // namespace

std::string PathInfo::GetPlatformFolderName(RuntimePlatform platform) {
  return std::string(UnifiedName(platform)) + postfix_bundles;
}

void PathInfo::ClearOtherCachedVersions(std::string_view bundle, const Hash128& version) {
  BundleCache::ClearOtherVersions(bundle, version);
}

std::string PathInfo::GetRoot(Language lang, bool allow_local_lang) const {
  if (allow_local_lang && Languages::IsLocalStorage(lang)) return {};
  // A unique file with an empty prefix has no root either.
  return IsUnique() ? prefix : KlemoSettings::settings().global_bundle_storage_path;
}

bool PathInfo::IsHttps(Language lang, bool allow_local_lang) const {
  return GetRoot(lang, allow_local_lang).starts_with("https://");
}

std::string PathInfo::Path(Language lang) const {
  return Path(lang, GetPlatformFolderName(), KlemoSettings::settings().global_assets_version_folder(), true);
}

std::string PathInfo::Path(Language lang, const std::string& platform, const std::string& version,
                           bool allow_editor_redirect) const {
  return Path(lang, Device::facts().streaming_folder(), platform, version, allow_editor_redirect, true);
}

std::string PathInfo::Path(Language lang, const std::string& local_root, const std::string& platform,
                           const std::string& version, bool allow_editor_redirect,
                           bool allow_local_lang) const {
  const std::string file = FileName(lang, postfix);
  const EditorKlemoSettingsData* editor = allow_editor_redirect ? EditorKlemoSettings::settings() : nullptr;
  // This editor setting wins over any root, and its path has no version folder.
  if (editor && editor->always_local_url_in_editor) {
    return editor->path_buffer_bundles + separator + AsFolder(platform) + file;
  }
  const std::string root = GetRoot(lang, allow_local_lang);
  // Local files have no version folder: "data", "AndroidBundles" and the file "voices" give
  // "data/AndroidBundles/voices". With a root of "store/" and version "7" it is
  // "store/AndroidBundles/7/voices".
  if (root.empty()) return AsFolder(local_root) + AsFolder(platform) + file;
  return root + AsFolder(platform) + AsFolder(version) + file;
}

std::string PathInfo::PathResource(Language lang, bool allow_local_lang, bool force_local) const {
  return GetRootForResource(lang, allow_local_lang, force_local) + FileName(lang, postfix);
}

std::string PathInfo::GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const {
  // Asked without the local-language rule, which would return an empty root and leave no folder
  // name to cut out below.
  const std::string root = GetRoot(lang, false);
  if (!force_local && !(allow_local_lang && Languages::IsLocalStorage(lang))) return root;
  const std::size_t last = root.rfind(separator);
  // Without a separator there is nothing to cut, and at position 0 the search below would wrap
  // around from last - 1.
  if (last == 0 || last == root.npos) return root;
  // Keeps the last folder with its separator: in "data/levels/" the separators are at 11 and 4, so
  // the result is "levels/".
  return root.substr(root.rfind(separator, last - 1) + 1);  // with no earlier one, npos + 1 is the start
}

}  // namespace Klemo
