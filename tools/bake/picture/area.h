#pragma once

#include <clipper.hpp>
#include <glm/vec2.hpp>

#include <vector>

namespace bake {

/// A place on the sheet: pixels from its top left corner, y down.
using Point = glm::dvec2;

/// A chain of straight pieces.
struct Line {
  std::vector<Point> points;
  bool closed = false;
};

struct Box {
  Point min{0};
  Point max{0};

  Point centre() const { return (min + max) / 2.0; }
  bool Touches(const Box& other) const;
};

enum class FillRule { kNonZero, kEvenOdd };

struct StrokeStyle {
  double width = 1;
  ClipperLib::EndType cap = ClipperLib::etOpenButt;
  ClipperLib::JoinType join = ClipperLib::jtMiter;
};

/// How far a flattened curve may stray from the true one, in sheet pixels.
inline constexpr double kFlatness = 0.025;

/// A piece of the plane with straight edges. It may have holes, and need not hang together.
class Area {
 public:
  Area() = default;

  static Area Filled(const std::vector<Line>& lines, FillRule rule = FillRule::kNonZero);
  static Area Stroked(const std::vector<Line>& lines, const StrokeStyle& style);
  static Area Rectangle(const Box& box);
  static Area Union(const std::vector<Area>& areas);

  Area operator+(const Area& other) const;
  Area operator-(const Area& other) const;
  Area operator&(const Area& other) const;

  /// With every edge moved outwards by `distance`, or inwards when that is negative.
  Area Grown(double distance) const;
  /// With as few corners as keep every edge within `tolerance` of where it was.
  Area Simplified(double tolerance) const;
  /// The parts that hang together, each with its holes.
  std::vector<Area> Pieces() const;

  /// The closed lines that bound it. Those around holes run the other way.
  std::vector<Line> Rings() const;
  double SquarePixels() const;
  size_t CountCorners() const;
  bool empty() const { return rings_.empty(); }
  const Box& bounds() const { return bounds_; }

 private:
  explicit Area(ClipperLib::Paths rings);
  Area Combine(ClipperLib::ClipType operation, const Area& other) const;

  ClipperLib::Paths rings_;
  Box bounds_;
};

double SquaredDistanceToSegment(Point point, Point from, Point to);

}  // namespace bake
