#include "playtest/bench_content.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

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
/// A label of text size 1 fills a square this wide. Labels are sized to the room inside their cell's outline,
/// from 1 to 2 as in the shipped pictures, so the numbers of the finest grids, whose cells are narrower than
/// that, still show, wider than their cells.
constexpr double kPixelsPerTextSize = 25;

double Rounded(double value) { return std::round(value * 1000) / 1000; }

/// How many straight pieces the outline has along each edge of a cell. A part's shape has a corner at every
/// other place of the outline, so that the two follow the same bends. Then a part has about as many
/// triangles as in the shipped pictures with the most parts: some 18 in its shape and 40 in the outline.
constexpr int kOutlinePieces = 10;
constexpr int kShapePieces = kOutlinePieces / 2;

/// A sheet cut into `columns` by `rows` cells whose edges bend and wave, as if drawn by hand. A place of
/// the grid, in cells from the sheet's top left corner, is moved by waves that are a function of that place
/// alone, so the cells on either side of an edge see the same edge and fit together without a gap. The edges
/// of the sheet stay where they are.
class WavyGrid {
 public:
  WavyGrid(int columns, int rows)
      : columns_(columns), rows_(rows), cell_(bake::kSheetSize.x / columns, bake::kSheetSize.y / rows) {}

  int columns() const { return columns_; }
  int rows() const { return rows_; }

  /// Where the place `column`, `row` of the straight grid lies on the sheet.
  bake::Point At(double column, double row) const {
    // Long bends over a few cells, and a shorter wave along each edge. Their slopes stay well below one, so
    // no cell folds over.
    const auto waves = [](double along, double across, double phase) {
      return 0.1 * std::sin(2 * std::numbers::pi * (0.21 * along + 0.06 * across) + phase) +
             0.035 * std::sin(2 * std::numbers::pi * (0.93 * along + 0.29 * across) + 2 * phase);
    };
    const double sideways = std::min({1.0, column, columns_ - column}) * waves(row, column, 1.3);
    const double downwards = std::min({1.0, row, rows_ - row}) * waves(column, row, 4.1);
    return {(column + sideways) * cell_.x, (row + downwards) * cell_.y};
  }

  /// The places along the line of the grid from `from` to `to`, `pieces` pieces to a cell.
  std::vector<bake::Point> Along(bake::Point from, bake::Point to, int pieces) const {
    const int count = static_cast<int>(std::lround(glm::length(to - from))) * pieces;
    std::vector<bake::Point> places;
    for (int place = 0; place <= count; ++place) {
      const bake::Point on_grid = from + (to - from) * (static_cast<double>(place) / count);
      places.push_back(At(on_grid.x, on_grid.y));
    }
    return places;
  }

  /// The corners of the shape of the cell `column`, `row`, once round.
  std::vector<bake::Point> Ring(int column, int row) const {
    const bake::Point from(column, row);
    const std::array<bake::Point, 5> corners = {from, from + bake::Point(1, 0), from + bake::Point(1, 1),
                                                from + bake::Point(0, 1), from};
    std::vector<bake::Point> ring;
    for (std::size_t edge = 0; edge < 4; ++edge) {
      std::vector<bake::Point> places = Along(corners[edge], corners[edge + 1], kShapePieces);
      ring.insert(ring.end(), places.begin(), places.end() - 1);
    }
    return ring;
  }

 private:
  int columns_;
  int rows_;
  bake::Point cell_;
};

/// A place of the sheet, whose y runs down, as a vertex about the mesh's pivot, whose y runs up.
std::uint32_t AddVertex(bake::Mesh& mesh, bake::Point place) {
  mesh.vertices.emplace_back(place.x - mesh.pivot.x, mesh.pivot.y - place.y);
  return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

/// A triangle of vertices of the mesh, turned to run anticlockwise once y runs up.
void AddTriangle(bake::Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const glm::vec2 ab = mesh.vertices[b] - mesh.vertices[a];
  const glm::vec2 ac = mesh.vertices[c] - mesh.vertices[a];
  if (ab.x * ac.y - ab.y * ac.x < 0) std::swap(b, c);
  for (const std::uint32_t corner : {a, b, c}) mesh.indices.push_back(corner);
}

/// A strip of quads `kLine` wide along the line through `places`, mitred where it bends.
void AddStrip(bake::Mesh& mesh, const std::vector<bake::Point>& places) {
  const auto across = [&places](std::size_t from, std::size_t to) {
    const bake::Point along = glm::normalize(places[to] - places[from]);
    return bake::Point(-along.y, along.x);
  };
  const std::size_t last = places.size() - 1;
  for (std::size_t place = 0; place <= last; ++place) {
    const bake::Point in = across(place == 0 ? 0 : place - 1, place == 0 ? 1 : place);
    const bake::Point out = across(place == last ? last - 1 : place, place == last ? last : place + 1);
    const bake::Point bend = glm::normalize(in + out);
    const bake::Point mitre = bend * (kLine / 2 / glm::dot(bend, in));
    const std::uint32_t left = AddVertex(mesh, places[place] + mitre);
    AddVertex(mesh, places[place] - mitre);
    if (place > 0) {
      AddTriangle(mesh, left - 2, left - 1, left);
      AddTriangle(mesh, left, left - 1, left + 1);
    }
  }
}

/// Adds the triangles of `shape` to `mesh`, each where it stands on the sheet.
void AddMesh(bake::Mesh& mesh, const bake::Mesh& shape) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (std::uint32_t vertex = 0; vertex < shape.vertices.size(); ++vertex)
    AddVertex(mesh, shape.OnSheet(vertex));
  for (const std::uint32_t index : shape.indices) mesh.indices.push_back(first + index);
}

/// The triangles of the closed line through `ring`, about a pivot that the description can name exactly.
bake::Mesh ShapeOf(const std::vector<bake::Point>& ring) {
  const bake::Mesh cut = bake::Triangulate(bake::Area::Filled({bake::Line{ring, true}}));
  bake::Mesh shape{.pivot = {Rounded(cut.pivot.x), Rounded(cut.pivot.y)}};
  AddMesh(shape, cut);
  return shape;
}

/// How far `place` is from the nearest edge of the closed line through `ring`.
double Clearance(bake::Point place, const std::vector<bake::Point>& ring) {
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t corner = 0; corner < ring.size(); ++corner) {
    nearest = std::min(nearest,
                       bake::SquaredDistanceToSegment(place, ring[corner], ring[(corner + 1) % ring.size()]));
  }
  return std::sqrt(nearest);
}

/// The description and meshes of a sheet cut into a grid of `parts` cells, each a part of its own, with the
/// outline along the cells' edges. The cells' edges bend and wave, and the shapes and outline have about as
/// many triangles as drawn ones. Cells left over in the last row are covered by the outline. It is made here
/// rather than drawn and baked, since the baker keeps only parts that a finger can tap on a sheet at home
/// zoom, and no more than about 2,000 of those fit.
bake::Files GridContents(int parts) {
  const bake::Point sheet = bake::kSheetSize;
  const int columns = std::max(1, static_cast<int>(std::lround(std::sqrt(parts * sheet.x / sheet.y))));
  const WavyGrid grid(columns, (parts + columns - 1) / columns);
  const bake::Point middle = sheet / 2.0;
  bake::Files files;
  bake::Mesh outline{.pivot = middle};
  // The edges of the sheet are straight, and their outline runs just inside them.
  for (const double y : {kLine / 2, sheet.y - kLine / 2}) AddStrip(outline, {{0, y}, {sheet.x, y}});
  for (const double x : {kLine / 2, sheet.x - kLine / 2}) AddStrip(outline, {{x, 0}, {x, sheet.y}});
  for (int row = 1; row < grid.rows(); ++row)
    AddStrip(outline, grid.Along({0, row}, {columns, row}, kOutlinePieces));
  for (int column = 1; column < columns; ++column)
    AddStrip(outline, grid.Along({column, 0}, {column, grid.rows()}, kOutlinePieces));
  Json layers = Json::array();
  for (int row = 0; row < grid.rows(); ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::vector<bake::Point> ring = grid.Ring(column, row);
      const int part = row * columns + column;
      if (part >= parts) {
        AddMesh(outline, ShapeOf(ring));
        continue;
      }
      const std::string name = fmt::format("shape{}", part + 1);
      const bake::Mesh shape = ShapeOf(ring);
      files[name + ".mesh"] = bake::Encode(shape);
      const bake::Point label = grid.At(column + 0.5, row + 0.5);
      const double room = Clearance(label, ring) - kLine / 2;
      const std::uint32_t colour = kColours[(part * 7) % kColours.size()];
      layers.push_back(
          {{"name", fmt::format("part{}", part + 1)},
           {"text_size", Rounded(std::clamp(room * std::numbers::sqrt2 / kPixelsPerTextSize, 1.0, 2.0))},
           {"text_left", Rounded(label.x)},
           {"text_top", Rounded(label.y)},
           {"sub_layers",
            {{{"name", name},
              {"color", fmt::format("#{:06X}", colour)},
              {"sub_layer_left", shape.pivot.x},
              {"sub_layer_top", shape.pivot.y}}}}});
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
