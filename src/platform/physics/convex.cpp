#include "platform/physics/convex.h"

#include <limits>

namespace platform {
namespace {

bool IsFlat(const Convex& shape) {
  const Vec2 a = shape.corners[1] - shape.corners[0];
  const Vec2 b = shape.corners[2] - shape.corners[0];
  return shape.count > 1 && a.x * b.y == a.y * b.x;
}

/// How far the shape reaches along `axis`, in lengths of that axis.
float Reach(const Convex& shape, Vec2 axis) {
  float reach = std::numeric_limits<float>::lowest();
  for (int i = 0; i < shape.count; ++i) reach = std::max(reach, glm::dot(shape.corners[i], axis));
  return reach + shape.radius * glm::length(axis);
}

bool ApartAlong(const Convex& a, const Convex& b, Vec2 axis) {
  return Reach(a, axis) < -Reach(b, -axis) || Reach(b, axis) < -Reach(a, -axis);
}

/// Two convex shapes that are apart have a gap across an edge, or between a corner and a circle's centre.
bool FindsGap(const Convex& a, const Convex& b) {
  for (int i = 0; i < a.count; ++i) {
    const Vec2 edge = a.corners[(i + 1) % a.count] - a.corners[i];
    if (ApartAlong(a, b, {-edge.y, edge.x})) return true;
    if (b.count == 1 && ApartAlong(a, b, b.corners[0] - a.corners[i])) return true;
  }
  return false;
}

}  // namespace

Rect Convex::Bounds() const {
  Rect bounds = Rect::Around(corners[0], Vec2(2 * radius));
  for (int i = 1; i < count; ++i) bounds = bounds.Including(corners[i]);
  return bounds;
}

bool Convex::Overlaps(const Convex& other) const {
  return Bounds().Overlaps(other.Bounds()) && !IsFlat(*this) && !IsFlat(other) && !FindsGap(*this, other) &&
         !FindsGap(other, *this);
}

}  // namespace platform
