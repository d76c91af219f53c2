#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file access. Nothing here throws.
namespace platform::Files {

std::optional<std::string> Read(const std::string& path);
/// Writes the file whole or not at all, making its folders first.
bool Write(const std::string& path, std::string_view bytes);
bool Exists(const std::string& path);
/// Removes a file, or a folder with all that is in it.
void Remove(const std::string& path);
/// The names of what is in `folder`, sorted.
std::vector<std::string> List(const std::string& folder);

/// Joins `folder` and a name from outside, unless the result would not lie below `folder`.
std::optional<std::string> Inside(const std::string& folder, std::string_view name);

}  // namespace platform::Files
