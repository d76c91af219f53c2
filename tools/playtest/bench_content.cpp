#include "playtest/bench_content.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <fstream>

#include "bake/data/bundle.h"
#include "bake/files.h"
#include "bake/picture/picture_step.h"
#include "bake/picture/picture_template.h"
#include "host/storage/folders.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kBundles = "streaming/AndroidBundles";
constexpr const char* kManifest = "AndroidBundles";
constexpr std::array kColours = {"#E5484D", "#F76B15", "#FFC53D", "#46A758", "#12A594", "#0090FF", "#3E63DD",
                                 "#8E4EC6", "#D6409F", "#A18072", "#FF8DCC", "#86EAD4", "#BDEE63", "#FFE629",
                                 "#70B8FF", "#9B9EF0", "#C2A499", "#F5D90A", "#3DD68C", "#E54666"};

/// A sheet covered by a grid of `parts` rectangles, in twenty colours.
std::string GridDrawing(int parts) {
  const int columns = static_cast<int>(std::lround(std::sqrt(parts * 1000.0 / 1200)));
  const int rows = (parts + columns - 1) / columns;
  const double width = 1000.0 / columns;
  const double height = 1200.0 / rows;
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1200">)";
  svg += R"(<rect x="0" y="0" width="1000" height="1200" fill="#C2A499"/>)";
  for (int part = 1; part < parts; ++part) {
    svg += fmt::format(R"(<rect x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}" fill="{}"/>)",
                       (part % columns) * width + 1, (part / columns) * height + 1, width - 2, height - 2,
                       kColours[(part * 7) % kColours.size()]);
  }
  return svg + "</svg>";
}

fs::path BundleOf(const fs::path& shipped, int id) { return shipped / kBundles / fmt::format("dorla{}", id); }

}  // namespace

fs::path CopyShipped(const fs::path& to) {
  fs::remove_all(to);
  fs::create_directories(to.parent_path());
  fs::copy(host::ShippedFolder(), to, fs::copy_options::recursive);
  return to;
}

void PutGrid(const fs::path& shipped, int id, int parts) {
  const fs::path drawing = shipped / fmt::format("grid{}.svg", parts);
  std::ofstream(drawing) << GridDrawing(parts);
  const std::string bundle = BundleOf(shipped, id).filename().string();
  const bake::BakedPicture picture = bake::BakePicture(drawing);
  bake::WriteFiles(shipped / kBundles,
                   {{bundle, bake::Pack(bake::MakePictureBundle(bundle, picture.contents))}});
}

void RewriteManifest(const fs::path& shipped) {
  Json hashes = Json::object();
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped / kBundles)) {
    const std::string name = entry.path().filename().string();
    if (name != kManifest) hashes[name] = bake::ContentHash(bake::ReadFile(entry.path()));
  }
  const Json manifest{{"bundles", hashes}};
  bake::WriteFiles(shipped / kBundles,
                   {{kManifest, bake::Pack({{"AssetBundleManifest.json", manifest.dump(1) + '\n'}})}});
}

void PutGallery(const fs::path& shipped, int count) {
  const fs::path resources = shipped / "resources/Tintaro";
  Json catalogue = Json::parse(bake::ReadFile(resources / "Catalogue.json"));
  const Json shipped_pictures = catalogue["pictures"];
  Json pictures = Json::array();
  for (int id = 0; id < count; ++id) {
    const int model = id % static_cast<int>(shipped_pictures.size());
    Json picture = shipped_pictures[model];
    picture["id"] = id;
    pictures.push_back(picture);
    const fs::path blank = resources / fmt::format("Blanks/{}.png", id);
    if (!fs::exists(blank)) fs::copy_file(resources / fmt::format("Blanks/{}.png", model), blank);
  }
  catalogue["pictures"] = pictures;
  std::ofstream(resources / "Catalogue.json") << catalogue.dump(1);
}

int HeaviestShipped(std::initializer_list<int> leaving_out) {
  const fs::path shipped = host::ShippedFolder();
  int heaviest = 0;
  std::uintmax_t largest = 0;
  for (int id = 0; fs::exists(BundleOf(shipped, id)); ++id) {
    const std::uintmax_t bytes = fs::file_size(BundleOf(shipped, id));
    if (bytes > largest && std::ranges::find(leaving_out, id) == leaving_out.end())
      std::tie(heaviest, largest) = std::pair(id, bytes);
  }
  return heaviest;
}

}  // namespace playtest
