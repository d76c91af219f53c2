#include "bake/picture/artwork.h"

#include <algorithm>
#include <numbers>
#include <set>

#include "bake/error.h"

namespace bake {
namespace {

constexpr double kLineWidthPixels = 4.5;

// A shape's edge is hidden under the outline, so it can be coarse. It is first drawn back by more than it may
// then stray, which keeps neighbours from overlapping.
constexpr double kShapeInsetPixels = 0.85;
constexpr double kShapeTolerancePixels = 0.75;

// The outline is what the eye follows: it is as smooth as its budget allows.
constexpr double kOutlineTolerancesPixels[] = {0.06, 0.08, 0.1, 0.13, 0.16, 0.2, 0.25, 0.3, 0.4, 0.5};
constexpr size_t kOutlineCornerBudget = 10500;

constexpr double kPixelsPerTextSize = 25;
constexpr double kSmallestTextSize = 1;
constexpr double kLargestTextSize = 2;

/// What is left of an area once a line is drawn along its edges.
Area WithinLines(const Area& area) { return area.Grown(-kLineWidthPixels / 2); }

/// The outline is all of the sheet that is not within the lines of some area, and the ink.
Mesh MakeOutline(const std::vector<Area>& openings, const Area& ink) {
  const Area sheet = Area::Rectangle({Point(0), kSheetSize});
  const Area frame = sheet - sheet.Grown(-kLineWidthPixels);
  const Area exact = Area::Union({sheet - Area::Union(openings), ink & sheet, frame});
  Area outline;
  for (const double tolerance : kOutlineTolerancesPixels) {
    outline = exact.Simplified(tolerance);
    if (outline.CountCorners() <= kOutlineCornerBudget) break;
  }
  return Triangulate(outline);
}

Mesh MakeShapeMesh(const Area& area) {
  return Triangulate(area.Grown(-kShapeInsetPixels).Simplified(kShapeTolerancePixels));
}

}  // namespace

double Artwork::Region::TextSize() const {
  const double square_side = room.radius * std::numbers::sqrt2;
  return std::clamp(square_side / kPixelsPerTextSize, kSmallestTextSize, kLargestTextSize);
}

std::vector<uint32_t> Artwork::Region::Colours() const {
  std::vector<uint32_t> colours;
  for (const Shape& shape : shapes) {
    if (std::ranges::count(colours, shape.colour) == 0) colours.push_back(shape.colour);
  }
  return colours;
}

size_t Artwork::CountColours() const {
  std::set<std::vector<uint32_t>> palette;
  for (const Region& region : regions) palette.insert(region.Colours());
  return palette.size();
}

size_t Artwork::CountShapeTriangles() const {
  size_t triangles = 0;
  for (const Region& region : regions) {
    for (const Shape& shape : region.shapes) triangles += shape.mesh.triangle_count();
  }
  return triangles;
}

Artwork MakeArtwork(const std::string& svg) {
  const Cutout cutout = CutOut(ReadDrawing(svg));
  Artwork artwork{.slivers = cutout.slivers};
  std::vector<Area> openings{WithinLines(cutout.paper)};
  // Paper that the outline covers whole is only a gap between shapes.
  if (!openings.front().empty()) artwork.paper = MakeShapeMesh(cutout.paper);
  int shape_count = 0;

  for (const Cutout::Region& cut : cutout.regions) {
    Artwork::Region region{cut.name, cut.source};
    for (const Cutout::Shape& shape : cut.shapes) {
      Area opening = WithinLines(shape.area);
      const Circle room = FindRoomiestSpot(opening - cutout.ink);
      if (room.radius == 0) continue;  // the outline covers all of it
      if (room.radius > region.room.radius) region.room = room;
      region.shapes.push_back(
          {fmt::format("shape{}", ++shape_count), shape.colour, MakeShapeMesh(shape.area)});
      openings.push_back(std::move(opening));
    }
    if (!region.shapes.empty()) artwork.regions.push_back(std::move(region));
  }
  if (artwork.regions.empty()) throw Error("<svg>: no shape is large enough to paint");

  artwork.outline = MakeOutline(openings, cutout.ink);
  return artwork;
}

}  // namespace bake
