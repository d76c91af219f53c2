#include "bake/picture/picture_template.h"

#include <mutex>

#include "game/picture/picture_file.h"
#include "game/picture/picture_nodes.h"

namespace bake {

Files MakePictureBundle(const std::string& name, Files contents) {
  Tintaro::DeParser description;
  description.DeParsing(contents.extract(kDescriptionFile).mapped());
  const auto find = [&contents](const std::string& file) {
    return contents.contains(file) ? &contents.at(file) : nullptr;
  };

  // The builder works on the nodes of an application, and there is only ever one of those.
  static std::mutex one_at_a_time;
  const std::lock_guard lock(one_at_a_time);
  platform::Application workshop;
  Tintaro::PictureNodes::Install(workshop);
  std::string picture = Tintaro::PictureFile::Build(name, description, find);
  contents[name + Tintaro::PictureFile::kEnding] = std::move(picture);
  return contents;
}

}  // namespace bake
