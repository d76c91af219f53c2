#pragma once

#include <string>

namespace host {

/// What the bake made: the folder "data" beside the program.
std::string ShippedFolder();

/// A new, empty folder, which is removed again with all that is in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace host
