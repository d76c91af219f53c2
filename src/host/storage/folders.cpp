/*
 * Finds the shipped data beside the running program, whatever the working directory, and makes
 * temporary folders.
 */
#include "host/storage/folders.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/files.h"

namespace host {

namespace fs = std::filesystem;

std::string ShippedFolder() { return fs::read_symlink("/proc/self/exe").replace_filename("data"); }

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "tintaro-XXXXXX") {
  // `mkdtemp` overwrites the X's inside `path_`, which then holds the real name.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryFolder::~TemporaryFolder() { platform::Files::Remove(path_); }

}  // namespace host
