/*
 * Builds tweens that carry a node along a path or through a series of hops. `Path` defers to
 * `PlanPath`, which flattens the route into a `Polyline` and returns a motion that looks up a
 * position by distance covered. `Jump` needs no table and computes each position from the fraction
 * alone.
 */
#include <algorithm>

#include "platform/motion/timeline.h"
#include "platform/motion/tween.h"

namespace platform::tween {
namespace {

/// Straight pieces that can be walked at an even speed.
class Polyline {
 public:
  void Add(Vec3 point) {
    distances_.push_back(points_.empty() ? 0 : length() + glm::distance(points_.back(), point));
    points_.push_back(point);
  }

  float length() const { return distances_.back(); }

  Vec3 At(float fraction) const {
    const float distance = Clamp01(fraction) * length();
    // The first distance is 0, so `next` is at least 1. Repeated points share a distance and are
    // skipped together, which keeps the two distances used below apart.
    const std::size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    if (next == points_.size()) return points_.back();
    return Lerp(points_[next - 1], points_[next],
                InverseLerp(distances_[next - 1], distances_[next], distance));
  }

 private:
  std::vector<Vec3> points_;
  std::vector<float> distances_;
};

/// The point at `t` on the curve from point `i` to the next.
Vec3 CatmullRom(const std::vector<Vec3>& points, std::size_t i, float t) {
  const Vec3 from = points[i];
  const Vec3 to = points[i + 1];
  // The tangent at an inner point is half the vector between its neighbours, so adjoining curves
  // meet without a kink. An end point has one neighbour and takes the straight direction.
  const Vec3 leaving = i > 0 ? (to - points[i - 1]) / 2.0f : to - from;
  const Vec3 arriving = i + 2 < points.size() ? (points[i + 2] - from) / 2.0f : to - from;
  return glm::mix(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
}

Motion PlanPath(Node& node, std::vector<Vec3> points, PathType type, PathMode mode, int resolution) {
  const Vec3 start = node.position();
  if (mode == PathMode::Flat) {
    for (Vec3& point : points) point.z = start.z;
  }
  constexpr float kSamePlace = 1e-4f;
  const bool starts_on_path = !points.empty() && glm::distance(points.front(), start) < kSamePlace;
  if (!starts_on_path) points.insert(points.begin(), start);

  Polyline line;
  line.Add(points.front());
  std::vector<float> waypoints;
  // Waypoints mark the points the caller gave; a start inserted above gets none. From the origin
  // through (3, 0, 0) and (3, 4, 0) in straight pieces, they end up as 3/7 and 1.
  if (starts_on_path) waypoints.push_back(0);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    for (int piece = 1; type == PathType::CatmullRom && piece < resolution; ++piece) {
      line.Add(CatmullRom(points, i, static_cast<float>(piece) / resolution));
    }
    line.Add(points[i + 1]);
    waypoints.push_back(line.length());
  }
  for (float& waypoint : waypoints) waypoint = InverseLerp(0, line.length(), waypoint);
  return {[&node, line](float t) { node.SetPosition(line.At(t)); }, line.length(), std::move(waypoints)};
}

}  // namespace

Tween Path(Node& node, std::vector<Vec3> points, float seconds, PathType type, PathMode mode,
           int resolution) {
  return Start(node, seconds, [=, &node] { return PlanPath(node, points, type, mode, resolution); });
}

Tween Jump(Node& node, Vec3 to, float height, int jumps, float seconds) {
  const auto plan = [=, &node] {
    const Vec3 from = node.position();
    const auto apply = [=, &node](float t) {
      // With two jumps, t = 0.25 gives hop = 0.5 and the full height, while t = 0.5 and t = 1 give
      // 0, on the ground. Fewer than one jump counts as one.
      const float hop = glm::fract(Clamp01(t) * std::max(1, jumps));
      node.SetPosition(glm::mix(from, to, t) + Vec3(0, 4 * height * hop * (1 - hop), 0));
    };
    return Motion{apply, glm::distance(from, to)};
  };
  return Start(node, seconds, plan).SetEase(Ease::Linear);
}

}  // namespace platform::tween
