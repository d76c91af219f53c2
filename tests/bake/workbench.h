#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

#include "bake/error.h"
#include "bake/files.h"

namespace bake {

inline const fs::path kAssets = TINTARO_ASSETS_DIR;

/// An empty folder that lasts as long as one test.
class Workbench {
 public:
  Workbench() {
    std::string pattern = fs::temp_directory_path() / "tintaro-bake-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Error("{}: cannot be made", pattern);
    folder_ = pattern;
  }
  Workbench(const Workbench&) = delete;
  ~Workbench() { fs::remove_all(folder_); }

  fs::path operator/(const fs::path& path) const { return folder_ / path; }

  fs::path Put(const std::string& path, const std::string& bytes) const {
    WriteFiles(folder_, {{path, bytes}});
    return folder_ / path;
  }

  Files Read(const fs::path& path) const {
    Files files;
    for (const fs::path& file : ListFiles(folder_ / path)) files[file] = ReadFile(folder_ / path / file);
    return files;
  }

 private:
  fs::path folder_;
};

/// A drawing whose `body` starts on line 2, above a sky that covers the sheet.
inline std::string OnSky(const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1200">)"
         R"(<rect width="1000" height="1200" fill="#BDE7FF"/>)"
         "\n" +
         body + "</svg>";
}

inline auto Complains(const std::string& text) {
  return testing::ThrowsMessage<Error>(testing::HasSubstr(text));
}

}  // namespace bake
