#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json_fwd.h"
#include "platform/scene/template.h"

/// What ships with the game, found by a path without an ending, such as "Tintaro/GlobalSettings".
/// Sprites, clips and skeletons have loaders of their own, which build on `LoadBytes`.
namespace platform::Resources {

/// Adds a template, or replaces the one at `path`. Its instances are named after the path's last piece.
void Register(const std::string& path, Template::Builder builder);
Ref<const Template> LoadTemplate(std::string_view path);

/// A file with its ending, such as "skeletons/finger.json".
std::optional<std::string> LoadBytes(std::string_view file);
/// The file at `path` that ends in ".json", ".xml" or ".txt".
std::optional<std::string> LoadText(std::string_view path);
/// The names, with their endings, of the files in a folder.
std::vector<std::string> List(std::string_view folder);

/// A settings asset with its overrides merged in. Null if there is neither.
Json LoadSettings(std::string_view path);
/// Takes an object whose members are named after settings assets, and hold the fields that differ.
void OverrideSettings(const Json& overrides);

}  // namespace platform::Resources
