/*
 * Finds the largest circle that fits into an area by searching squares, the most promising first.
 * Each square is rated by the distance from its centre to the nearest edge plus the most that
 * moving within it could add.
 */
#include "bake/picture/roomiest_spot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <queue>

namespace bake {
namespace {

// The radius found may fall short of the largest one by this much.
constexpr double kPrecisionPixels = 0.25;
constexpr double kSimplifyPixels = 0.1;

/// Positive inside the rings, negative outside.
double DistanceToEdge(const std::vector<Line>& rings, Point point) {
  bool inside = false;
  double nearest = std::numeric_limits<double>::max();
  for (const Line& ring : rings) {
    Point from = ring.points.back();
    for (const Point to : ring.points) {
      // Counting only one end of the edge as above the row makes a corner on the row count once,
      // and keeps level edges from dividing by zero.
      const bool spans_row = (from.y > point.y) != (to.y > point.y);
      if (spans_row && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
        inside = !inside;
      }
      nearest = std::min(nearest, SquaredDistanceToSegment(point, from, to));
      from = to;
    }
  }
  return inside ? std::sqrt(nearest) : -std::sqrt(nearest);
}

/// A square still to be searched, with the circle that fits around its centre.
struct Cell {
  Circle circle;
  double half_side = 0;

  // No point of the square is further from its centre than half the diagonal. A radius of 3 with a
  // half side of 10 allows at most about 17.1.
  double BestPossibleRadius() const { return circle.radius + half_side * std::numbers::sqrt2; }
  bool operator<(const Cell& other) const { return BestPossibleRadius() < other.BestPossibleRadius(); }
};

}  // namespace

Circle FindRoomiestSpot(const Area& area) {
  const std::vector<Line> rings = area.Simplified(kSimplifyPixels).Rings();
  if (rings.empty()) return {area.bounds().centre(), 0};

  std::priority_queue<Cell> cells;
  const auto add_cell = [&](Point centre, double half_side) {
    cells.push({{centre, DistanceToEdge(rings, centre)}, half_side});
  };
  const Point size = area.bounds().max - area.bounds().min;
  add_cell(area.bounds().centre(), std::max(size.x, size.y) / 2);

  // Quarter the most promising square until none can beat the best circle so far.
  Circle best{area.bounds().centre(), 0};
  while (!cells.empty() && cells.top().BestPossibleRadius() > best.radius + kPrecisionPixels) {
    const Cell cell = cells.top();
    cells.pop();
    // A centre outside the area has a negative radius and so cannot replace even the initial 0.
    if (cell.circle.radius > best.radius) best = cell.circle;
    const double half_side = cell.half_side / 2;
    for (const Point corner : {Point(-1, -1), Point(1, -1), Point(-1, 1), Point(1, 1)}) {
      add_cell(cell.circle.centre + corner * half_side, half_side);
    }
  }
  return best;
}

}  // namespace bake
