#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/localization/language.h"
#include "platform/ports/bundle_manifest.h"
#include "platform/ports/device.h"

namespace Klemo {

/// Where a downloadable file lies: a storage root and the file's own part of the path. It builds the remote
/// address, the local path and the resource path, for each language and platform.
struct PathInfo {
  static constexpr char postfix_bundles[] = "Bundles";
  static constexpr char osx_standalone_unified[] = "StandaloneOSX";
  static constexpr char windows_standalone_unified[] = "StandaloneWindows";
  static constexpr char android_unified[] = "Android";
  static constexpr char ios_unified[] = "iOS";
  static constexpr char separator[] = "/";
  /// The prefix that stands for the project's global bundle storage.
  static constexpr char main_project_folder[] = "main";
  static constexpr std::uint32_t without_version_folder = 0xFFFFFFFF;

  PathInfo() = default;
  PathInfo(std::string prefix, std::string postfix)
      : prefix(std::move(prefix)), postfix(std::move(postfix)) {}
  /// A file in the global storage or, if it is `unique`, one without a remote root.
  PathInfo(std::string postfix, std::same_as<bool> auto unique) : postfix(std::move(postfix)) {
    SetUnique(unique);
  }

  /// Such as "AndroidBundles".
  static std::string GetPlatformFolderName(RuntimePlatform platform = Device::facts().platform);
  static void ClearOtherCachedVersions(std::string_view bundle, const Hash128& version);

  bool IsUnique() const { return prefix != main_project_folder; }
  void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

  // With `allow_local_lang`, a language that ships with the game has no root.
  /// Empty if there is none.
  std::string GetRoot(Language lang, bool allow_local_lang) const;
  bool IsHttps(Language lang, bool allow_local_lang) const;
  bool IsLocal(Language lang, bool allow_local_lang) const { return !IsHttps(lang, allow_local_lang); }

  /// For this platform and the global assets version.
  std::string Path(Language lang) const;
  /// Below the streaming folder if there is no root.
  std::string Path(Language lang, const std::string& platform, const std::string& version,
                   bool allow_editor_redirect) const;
  std::string Path(Language lang, const std::string& local_root, const std::string& platform,
                   const std::string& version, bool allow_editor_redirect, bool allow_local_lang) const;

  std::string PathResource(Language lang, bool allow_local_lang, bool force_local) const;
  /// For a local file, only the last folder of the root.
  std::string GetRootForResource(Language lang, bool allow_local_lang, bool force_local) const;

  std::string ToString() const { return Path(Language::None, "", "", "", false, true); }
  bool operator==(const PathInfo&) const = default;

  std::string prefix;
  std::string postfix;
};

}  // namespace Klemo

template <>
struct std::hash<Klemo::PathInfo> {
  std::size_t operator()(const Klemo::PathInfo& path) const {
    return hash<string>()(path.prefix) * 31 + hash<string>()(path.postfix);
  }
};
