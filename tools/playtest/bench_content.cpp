#include "playtest/bench_content.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>

#include "bake/data/bundle.h"
#include "bake/files.h"
#include "bake/picture/drawing.h"
#include "bake/picture/mesh.h"
#include "bake/picture/picture_template.h"
#include "host/storage/folders.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kBundles = "streaming/AndroidBundles";
constexpr const char* kManifest = "AndroidBundles";
constexpr std::array<std::uint32_t, 20> kColours = {
    0xE5484D, 0xF76B15, 0xFFC53D, 0x46A758, 0x12A594, 0x0090FF, 0x3E63DD, 0x8E4EC6, 0xD6409F, 0xA18072,
    0xFF8DCC, 0x86EAD4, 0xBDEE63, 0xFFE629, 0x70B8FF, 0x9B9EF0, 0xC2A499, 0xF5D90A, 0x3DD68C, 0xE54666};
/// The width of the outline between two cells, in pixels of the sheet.
constexpr double kLine = 4.5;
/// A label of text size 1 fills a square this wide. Labels are sized as in the shipped pictures, from 1 to 2,
/// but never wider than their cell.
constexpr double kPixelsPerTextSize = 25;

double Rounded(double value) { return std::round(value * 1000) / 1000; }

/// A rectangle of the sheet, whose y runs down, as two triangles about `pivot`, whose y runs up.
void AddRectangle(bake::Mesh& mesh, bake::Point pivot, bake::Point from, bake::Point to) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const bake::Point corner : {from, bake::Point(to.x, from.y), to, bake::Point(from.x, to.y)})
    mesh.vertices.emplace_back(corner.x - pivot.x, pivot.y - corner.y);
  // Anticlockwise once y runs up.
  for (const std::uint32_t corner : {0u, 3u, 2u, 0u, 2u, 1u}) mesh.indices.push_back(first + corner);
}

/// The description and meshes of a sheet cut into a grid of `parts` cells, each a part of its own, with the
/// outline along the cells' edges. Cells left over in the last row are covered by the outline. It is made
/// here rather than drawn and baked, since the baker keeps only parts that a finger can tap on a sheet at
/// home zoom, and no more than about 2,000 of those fit.
bake::Files GridContents(int parts) {
  const bake::Point sheet = bake::kSheetSize;
  const int columns = std::max(1, static_cast<int>(std::lround(std::sqrt(parts * sheet.x / sheet.y))));
  const int rows = (parts + columns - 1) / columns;
  const bake::Point cell(sheet.x / columns, sheet.y / rows);
  const bake::Point middle = sheet / 2.0;
  bake::Files files;
  bake::Mesh outline{.pivot = middle};
  for (int row = 0; row <= rows; ++row) {
    const double y = std::clamp(row * cell.y, kLine / 2, sheet.y - kLine / 2);
    AddRectangle(outline, middle, {0, y - kLine / 2}, {sheet.x, y + kLine / 2});
  }
  Json layers = Json::array();
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const double x = std::clamp(column * cell.x, kLine / 2, sheet.x - kLine / 2);
      AddRectangle(outline, middle, {x - kLine / 2, row * cell.y}, {x + kLine / 2, (row + 1) * cell.y});
    }
    for (int column = 0; column < columns; ++column) {
      const bake::Point from(column * cell.x, row * cell.y);
      const bake::Point centre = from + cell / 2.0;
      const int part = row * columns + column;
      if (part >= parts) {
        AddRectangle(outline, middle, from, from + cell);
        continue;
      }
      const std::string shape = fmt::format("shape{}", part + 1);
      bake::Mesh mesh{.pivot = centre};
      AddRectangle(mesh, centre, from, from + cell);
      files[shape + ".mesh"] = bake::Encode(mesh);
      const double room = std::min(cell.x, cell.y) / 2 - kLine / 2;
      const std::uint32_t colour = kColours[(part * 7) % kColours.size()];
      layers.push_back(
          {{"name", fmt::format("part{}", part + 1)},
           {"text_size",
            Rounded(std::min(std::clamp(room * std::numbers::sqrt2 / kPixelsPerTextSize, 1.0, 2.0),
                             std::min(cell.x, cell.y) / kPixelsPerTextSize))},
           {"text_left", Rounded(centre.x)},
           {"text_top", Rounded(centre.y)},
           {"sub_layers",
            {{{"name", shape},
              {"color", fmt::format("#{:06X}", colour)},
              {"sub_layer_left", Rounded(centre.x)},
              {"sub_layer_top", Rounded(centre.y)}}}}});
    }
  }
  files[fmt::format("{}.mesh", bake::kOutlineName)] = bake::Encode(outline);
  const Json description{
      {"contour", {{"name", bake::kOutlineName}, {"left", Rounded(middle.x)}, {"top", Rounded(middle.y)}}},
      {"layers", layers}};
  files[bake::kDescriptionFile] = description.dump(1) + '\n';
  return files;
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
  const std::string bundle = BundleOf(shipped, id).filename().string();
  bake::WriteFiles(shipped / kBundles,
                   {{bundle, bake::Pack(bake::MakePictureBundle(bundle, GridContents(parts)))}});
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

std::vector<int> ShippedByParts() {
  const Json catalogue =
      Json::parse(bake::ReadFile(fs::path(host::ShippedFolder()) / "resources/Tintaro/Catalogue.json"));
  std::vector<std::pair<int, int>> pictures;
  for (const Json& picture : catalogue.at("pictures"))
    pictures.emplace_back(picture.at("regions").get<int>(), picture.at("id").get<int>());
  std::ranges::stable_sort(pictures, std::ranges::greater{}, &std::pair<int, int>::first);
  std::vector<int> ids;
  for (const auto& [parts, id] : pictures) ids.push_back(id);
  return ids;
}

}  // namespace playtest
