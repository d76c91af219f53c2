/*
 * Reads, writes, lists and removes files by path, keeping no state between calls. The filesystem
 * calls report through an error code, so a failure becomes an empty result, false or a shorter
 * list.
 */
#include "platform/core/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace platform::Files {

namespace fs = std::filesystem;

std::optional<std::string> Read(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool Write(const std::string& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);

  // The bytes go to a neighbouring file first, so a failed write leaves what was at `path`
  // untouched.
  const std::string draft = path + ".part";
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is still buffered, and a failure there shows in the stream's state,
  // tested before the rename.
  file.close();
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;
  fs::remove(draft, error);
  return false;
}

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

void Remove(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    names.push_back(entry->path().filename().string());
  }
  std::ranges::sort(names);
  return names;
}

std::optional<std::string> Inside(const std::string& folder, std::string_view name) {
  // `a/../b` becomes `b` and passes, `a/../../b` becomes `../b` and is refused, and `a/..` becomes
  // `.`, the folder itself.
  const fs::path relative = fs::path(name).lexically_normal();
  if (name.find('\0') != name.npos || relative.empty() || relative.is_absolute()) return std::nullopt;
  if (*relative.begin() == ".." || *relative.begin() == ".") return std::nullopt;
  return (folder / relative).string();
}

}  // namespace platform::Files
