#pragma once

#include <array>

#include "platform/core/maths.h"

namespace platform {

/// One of the pieces that colliders are made of: a triangle or a quadrilateral, or a circle around its one
/// corner.
struct Convex {
  static Convex Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }

  Rect Bounds() const;
  /// Touching counts. A polygon that has no area overlaps nothing.
  bool Overlaps(const Convex& other) const;

  std::array<Vec2, 4> corners{};
  int count = 0;
  float radius = 0;
};

}  // namespace platform
