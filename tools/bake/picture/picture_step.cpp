/*
 * Bakes a drawing into the files of a picture, writes them to a folder and reports on the result.
 * BakePicture makes the artwork first and derives the description, the meshes and both previews
 * from it, all in memory. The disk is touched only by WritePicture, so a drawing that cannot be
 * used leaves the earlier picture in place. Report needs nothing but the artwork.
 */
#include "bake/picture/picture_step.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "bake/error.h"
#include "bake/picture/picture_template.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

/// With less room than this, a label touches the lines around it.
constexpr double kCrampedRadiusPixels = 7;

// To thousandths, so 12.34567 becomes 12.346.
double Rounded(double value) { return std::round(value * 1000) / 1000; }

// The colour is padded to six digits: 0x00FF7F gives "#00FF7F", not "#FF7F".
Json Describe(const Artwork::Shape& shape) {
  return {{"name", shape.name},
          {"color", fmt::format("#{:06X}", shape.colour)},
          {"sub_layer_left", Rounded(shape.mesh.pivot.x)},
          {"sub_layer_top", Rounded(shape.mesh.pivot.y)}};
}

Json Describe(const Artwork::Region& region) {
  Json shapes = Json::array();
  for (const Artwork::Shape& shape : region.shapes) shapes.push_back(Describe(shape));
  return {{"name", region.name},
          {"text_size", Rounded(region.TextSize())},
          {"text_left", Rounded(region.room.centre.x)},
          {"text_top", Rounded(region.room.centre.y)},
          {"sub_layers", shapes}};
}

// A list made up of pairs that begin with a string becomes a JSON object, not an array; the other
// overloads rely on this too.
Json Describe(const char* name, const Mesh& mesh) {
  return {{"name", name}, {"left", Rounded(mesh.pivot.x)}, {"top", Rounded(mesh.pivot.y)}};
}

// Asked for the description and for the files alike, so that the two agree on whether there is
// paper.
bool HasPaper(const Artwork& artwork) { return artwork.paper.triangle_count() > 0; }

Json Describe(const Artwork& artwork) {
  Json regions = Json::array();
  for (const Artwork::Region& region : artwork.regions) regions.push_back(Describe(region));
  Json description = {{"contour", Describe(kOutlineName, artwork.outline)}, {"layers", regions}};
  if (HasPaper(artwork)) description["paper"] = Describe(kPaperName, artwork.paper);
  return description;
}

Files MakeContents(const Artwork& artwork) {
  Files files;
  // Names stay in UTF-8 rather than being escaped, and broken UTF-8 is replaced by a substitute
  // character where dump would otherwise throw.
  files[kDescriptionFile] = Describe(artwork).dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
  files[fmt::format("{}.mesh", kOutlineName)] = Encode(artwork.outline);
  if (HasPaper(artwork)) files[fmt::format("{}.mesh", kPaperName)] = Encode(artwork.paper);
  for (const Artwork::Region& region : artwork.regions) {
    // The shape's name is its file name, so it must be unique across all regions, or one mesh
    // would replace another.
    for (const Artwork::Shape& shape : region.shapes) files[shape.name + ".mesh"] = Encode(shape.mesh);
  }
  return files;
}

}  // namespace

BakedPicture BakePicture(const fs::path& drawing, double preview_scale) {
  const std::string svg = ReadFile(drawing);
  return At(drawing.string(), [&] {
    BakedPicture picture{MakeArtwork(svg)};
    picture.contents = MakeContents(picture.artwork);
    picture.blank_png = DrawPreview(picture.artwork, Paint::kBlank, preview_scale).ToPng();
    picture.painted_png = DrawPreview(picture.artwork, Paint::kPainted, preview_scale).ToPng();
    return picture;
  });
}

void WritePicture(const BakedPicture& picture, const fs::path& folder) {
  // A copy, since the images belong in the folder but not among the contents that the import
  // takes.
  Files files = picture.contents;
  files["blank.png"] = picture.blank_png;
  files["painted.png"] = picture.painted_png;
  WriteFiles(folder, files);

  // An earlier bake may have had more shapes, or paper.
  if (const std::string paper = fmt::format("{}.mesh", kPaperName); !files.contains(paper)) {
    fs::remove(folder / paper);
  }
  // Ends at the first number that is neither among the new files nor in the folder, and so relies
  // on numbers without gaps. With three new shapes over an earlier five, 1 to 3 are kept, 4 and 5
  // are removed, and 6 ends the loop.
  for (int number = 1;; ++number) {
    const std::string name = fmt::format("shape{}.mesh", number);
    if (!files.contains(name) && !fs::remove(folder / name)) break;
  }
}

std::string Report(const Artwork& artwork) {
  std::string report =
      fmt::format("{} regions, {} colours, {} slivers merged, {} triangles in shapes and {} in the outline\n",
                  artwork.regions.size(), artwork.CountColours(), artwork.slivers.size(),
                  artwork.CountShapeTriangles(), artwork.outline.triangle_count());
  const auto note = [&](std::string_view what, const std::string& source, const Circle& room) {
    report += fmt::format("  {} at {:.0f},{:.0f} (radius {:.1f}): {}\n", what, room.centre.x, room.centre.y,
                          room.radius, source);
  };
  for (const Cutout::Sliver& sliver : artwork.slivers) note("sliver", sliver.source, sliver.room);
  for (const Artwork::Region& region : artwork.regions) {
    // CutOut keeps regions with a radius above 3.5, so one of 5 is large enough to stay and still
    // gets a note.
    if (region.room.radius < kCrampedRadiusPixels) note("cramped label", region.source, region.room);
  }
  return report;
}

}  // namespace bake
