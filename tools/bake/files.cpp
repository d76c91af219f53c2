/*
 * Reads, writes and lists files for the bake. WriteFiles works in two passes: it first writes a
 * draft beside each target, and renames the drafts once all are complete.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bake/error.h"

namespace bake {
namespace {

fs::path DraftOf(fs::path file) { return file += ".draft"; }

bool TryWrite(const fs::path& file, const std::string& bytes) {
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  std::ofstream stream(file, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  stream.close();
  // Closing flushes the stream, so a full disk shows up here and not after the rename.
  return stream.good();
}

}  // namespace

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // On Linux a directory can be opened as a stream, hence the second test.
  if (!stream || fs::is_directory(file)) throw Error("{}: cannot be read", file.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteFiles(const fs::path& folder, const Files& files) {
  for (const auto& [name, bytes] : files) {
    // A folder in the file's place would make the later rename fail, when other files might
    // already have been replaced.
    if (!fs::is_directory(folder / name) && TryWrite(DraftOf(folder / name), bytes)) continue;
    std::error_code ignored;
    for (const auto& file : files) fs::remove(DraftOf(folder / file.first), ignored);
    throw Error("{}: cannot be written", (folder / name).string());
  }
  for (const auto& [name, bytes] : files) fs::rename(DraftOf(folder / name), folder / name);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  // Directory iteration has no set order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace bake
