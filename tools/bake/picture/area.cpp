/*
 * Does the geometry of flat shapes through Clipper: filling, stroking, combining, growing and
 * simplifying. Points in pixels become grid steps in ToPath and turn back in ToPoint. Areas are
 * built from rings that Clipper has put out, in which outer rings and holes run in opposite
 * directions; the fill rules, SquarePixels and Pieces rely on that. The constructor computes the
 * bounds, which let some operations skip Clipper.
 */
#include "bake/picture/area.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "bake/error.h"

namespace bake {
namespace {

namespace cl = ClipperLib;

// Clipper works on a grid of whole numbers, which is what makes its cuts exact and repeatable.
constexpr double kStepsPerPixel = 1000;
// Equals 1e9 grid steps, which fits even a 32-bit whole number.
constexpr double kFarthestPixels = 1e6;
// A mitred corner may reach 4 half-widths from its vertex, so 4 pixels on a stroke 2 wide; sharper
// ones are cut off. SVG's default limit is 4 too.
constexpr double kMitreLimit = 4;

Point ToPoint(cl::IntPoint point) { return Point(point.X, point.Y) / kStepsPerPixel; }

cl::Path ToPath(const Line& line) {
  cl::Path path;
  for (const Point point : line.points) {
    // Written as a negated "less than" so that NaN is refused as well.
    if (!(glm::length(point) < kFarthestPixels)) throw Error("lies too far from the sheet");
    // Rounds to the nearest step: 2.7184 pixels become 2718 steps and read back as 2.718.
    path.emplace_back(std::llround(point.x * kStepsPerPixel), std::llround(point.y * kStepsPerPixel));
  }
  return path;
}

cl::Paths Merge(const cl::Paths& paths, cl::PolyFillType rule) {
  cl::Clipper clipper;
  clipper.AddPaths(paths, cl::ptSubject, true);
  cl::Paths merged;
  clipper.Execute(cl::ctUnion, merged, rule, rule);
  return merged;
}

bool CanSkipBetween(const cl::Path& ring, size_t first, size_t last, double tolerance) {
  const Point from = ToPoint(ring[first]);
  // `last` may equal the ring's size, which stands for the first corner, so the closing edge can
  // be simplified too.
  const Point to = ToPoint(ring[last % ring.size()]);
  for (size_t i = first + 1; i < last; ++i) {
    if (SquaredDistanceToSegment(ToPoint(ring[i]), from, to) > tolerance * tolerance) return false;
  }
  return true;
}

/// From each corner that is kept, strides as far as the tolerance allows.
cl::Path Simplify(const cl::Path& ring, double tolerance) {
  cl::Path kept;
  for (size_t first = 0; first < ring.size();) {
    kept.push_back(ring[first]);
    // Moving on by at least one corner makes the loop end. Take (0,0), (5,0.01), (10,0), (10,10),
    // (0,10) with tolerance 0.06: the second corner lies 0.01 off the straight edge and is
    // dropped, while skipping any other would stray by several pixels.
    size_t last = first + 1;
    while (last < ring.size() && CanSkipBetween(ring, first, last + 1, tolerance)) ++last;
    first = last;
  }
  return kept;
}

}  // namespace

bool Box::Touches(const Box& other) const {
  return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
}

Area::Area(cl::Paths rings) : rings_(std::move(rings)) {
  // Fewer than three corners enclose nothing. Dropping such rings makes empty() reliable and
  // guarantees the first corner used below.
  std::erase_if(rings_, [](const cl::Path& ring) { return ring.size() < 3; });
  if (empty()) return;
  // Starts from a real corner, as the default box would pull the origin into the bounds.
  bounds_.min = bounds_.max = ToPoint(rings_.front().front());
  for (const cl::Path& ring : rings_) {
    for (const cl::IntPoint corner : ring) {
      bounds_ = {glm::min(bounds_.min, ToPoint(corner)), glm::max(bounds_.max, ToPoint(corner))};
    }
  }
}

Area Area::Filled(const std::vector<Line>& lines, FillRule rule) {
  cl::Paths paths;
  // Open lines are filled as if closed, which Rectangle depends on.
  for (const Line& line : lines) paths.push_back(ToPath(line));
  return Area(Merge(paths, rule == FillRule::kEvenOdd ? cl::pftEvenOdd : cl::pftNonZero));
}

Area Area::Stroked(const std::vector<Line>& lines, const StrokeStyle& style) {
  if (!(style.width < kFarthestPixels)) throw Error("its stroke is too wide");
  cl::ClipperOffset offset(kMitreLimit, kFlatness * kStepsPerPixel);
  for (const Line& line : lines) {
    // The cap applies to open lines; a closed one becomes a band with joins all round.
    offset.AddPath(ToPath(line), style.join, line.closed ? cl::etClosedLine : style.cap);
  }
  cl::Paths rings;
  offset.Execute(rings, style.width / 2 * kStepsPerPixel);
  return Area(std::move(rings));
}

Area Area::Rectangle(const Box& box) {
  return Filled({Line{{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}}});
}

Area Area::Union(const std::vector<Area>& areas) {
  cl::Paths paths;
  for (const Area& area : areas) paths.insert(paths.end(), area.rings_.begin(), area.rings_.end());
  // An area winds once around its inside and not at all around its holes, so the sum is nonzero
  // exactly where some area covers the sheet.
  return Area(Merge(paths, cl::pftNonZero));
}

Area Area::operator+(const Area& other) const { return Combine(cl::ctUnion, other); }

Area Area::operator-(const Area& other) const {
  // Boxes that do not meet leave nothing to cut away. An empty area has its box at the origin and
  // may pass the test; Combine then gets no rings to cut with.
  return bounds_.Touches(other.bounds_) ? Combine(cl::ctDifference, other) : *this;
}

Area Area::operator&(const Area& other) const {
  return bounds_.Touches(other.bounds_) ? Combine(cl::ctIntersection, other) : Area();
}

Area Area::Combine(cl::ClipType operation, const Area& other) const {
  cl::Clipper clipper;
  clipper.AddPaths(rings_, cl::ptSubject, true);
  // The order matters for a difference: `other` is what gets taken away.
  clipper.AddPaths(other.rings_, cl::ptClip, true);
  cl::Paths rings;
  clipper.Execute(operation, rings, cl::pftNonZero, cl::pftNonZero);
  return Area(std::move(rings));
}

Area Area::Grown(double distance) const {
  cl::ClipperOffset offset(kMitreLimit, kFlatness * kStepsPerPixel);
  offset.AddPaths(rings_, cl::jtRound, cl::etClosedPolygon);
  cl::Paths rings;
  // Parts too thin for a negative distance vanish: at -2.25 a strip 4 wide is gone, since it loses
  // 4.5.
  offset.Execute(rings, distance * kStepsPerPixel);
  return Area(std::move(rings));
}

Area Area::Simplified(double tolerance) const {
  cl::Paths rings;
  // Rings are simplified one by one, so the merge must sort out crossings. Its positive rule also
  // drops loops that got turned inside out, which a nonzero rule would keep.
  for (const cl::Path& ring : rings_) rings.push_back(Simplify(ring, tolerance));
  // Edges that ran close together may now cross.
  return Area(Merge(rings, cl::pftPositive));
}

std::vector<Area> Area::Pieces() const {
  cl::Clipper clipper;
  clipper.AddPaths(rings_, cl::ptSubject, true);
  cl::PolyTree tree;
  clipper.Execute(cl::ctUnion, tree, cl::pftNonZero, cl::pftNonZero);

  std::vector<Area> pieces;
  for (const cl::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
    // Holes are added with the ring around them. An island inside a hole is an outer node of its
    // own and becomes a separate piece.
    if (node->IsHole()) continue;
    cl::Paths rings{node->Contour};
    for (const cl::PolyNode* hole : node->Childs) rings.push_back(hole->Contour);
    pieces.push_back(Area(std::move(rings)));
  }
  return pieces;
}

std::vector<Line> Area::Rings() const {
  std::vector<Line> lines;
  for (const cl::Path& ring : rings_) {
    Line& line = lines.emplace_back(Line{.closed = true});
    for (const cl::IntPoint corner : ring) line.points.push_back(ToPoint(corner));
  }
  return lines;
}

double Area::SquarePixels() const {
  double steps = 0;
  // Clipper's areas are signed, so holes subtract: a 10 by 10 square with a 2 by 2 hole gives 96.
  for (const cl::Path& ring : rings_) steps += cl::Area(ring);
  return steps / (kStepsPerPixel * kStepsPerPixel);
}

size_t Area::CountCorners() const {
  size_t corners = 0;
  for (const cl::Path& ring : rings_) corners += ring.size();
  return corners;
}

double SquaredDistanceToSegment(Point point, Point from, Point to) {
  const Point along = to - from;
  const double squared_length = glm::dot(along, along);
  // The clamp keeps the nearest place on the segment, and a segment of no length counts as its
  // start. From (0,0) to (10,0), the point (3,4) has share 0.3 and gives 16; (13,4) is held at
  // share 1 and gives 9 + 16 = 25.
  const double share =
      squared_length > 0 ? std::clamp(glm::dot(point - from, along) / squared_length, 0.0, 1.0) : 0.0;
  const Point gap = point - (from + along * share);
  return glm::dot(gap, gap);
}

}  // namespace bake
