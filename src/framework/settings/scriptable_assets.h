#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/runtime/editor_bridge.h"
#include "platform/core/static.h"

// Fresh settings records, for a library whose asset is missing. A running game writes none of them to disk.
namespace Klemo::Utils {

/// The module that the game's own types belong to.
inline constexpr std::string_view kGameModule = "Tintaro";

/// The kinds of `T` that can be made by name.
template <class T>
struct ScriptableTypes {
  /// `full_type_name` is the type's name, a comma, a blank and its module.
  template <std::derived_from<T> Kind>
  static void Add(std::string full_type_name) {
    Static<ScriptableTypes>::Get().makers[std::move(full_type_name)] = []() -> std::shared_ptr<T> {
      return std::make_shared<Kind>();
    };
  }

  std::map<std::string, std::shared_ptr<T> (*)(), std::less<>> makers;
};

template <class T>
std::shared_ptr<T> CreateScriptableAsset(std::string_view /*path*/) {
  return std::make_shared<T>();
}

/// A plain `T` if no such kind is known, or if it cannot be made.
template <class T>
std::shared_ptr<T> CreateScriptableAssetWithType(std::string_view path, const std::string& fullTypeName) {
  try {
    return Static<ScriptableTypes<T>>::Get().makers.at(fullTypeName)();
  } catch (const std::exception&) {
    return CreateScriptableAsset<T>(path);
  }
}

template <class T>
std::shared_ptr<T> CreateScriptableAsset(std::string_view path, std::string_view typeName) {
  return CreateScriptableAssetWithType<T>(path, fmt::format("{}, {}", typeName, kGameModule));
}

using Utility::EditorBridge::TryReplaceScriptLinkInAsset;

}  // namespace Klemo::Utils
