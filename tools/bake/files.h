#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

/// Files held in memory: their bytes by relative path. Each step makes its whole output in this form
/// before anything is written, so a step that fails leaves nothing behind.
using Files = std::map<std::string, std::string>;

std::string ReadFile(const fs::path& file);

/// Writes the files below `folder`. They take their names only once all of them have been written.
void WriteFiles(const fs::path& folder, const Files& files);

/// Every file below `folder`, relative to it and sorted. None when there is no such folder.
std::vector<fs::path> ListFiles(const fs::path& folder);

}  // namespace bake
