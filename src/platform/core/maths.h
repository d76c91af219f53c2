#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace platform {

// `Vec2 v;` is not initialised: write `Vec2 v{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Size = glm::ivec2;

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// From `a` at 0 to `b` at 1, and no further.
template <class T>
T Lerp(const T& a, const T& b, float t) {
  return a + (b - a) * Clamp01(t);
}

/// Where `value` lies between `a` and `b`, from 0 to 1.
inline float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

inline float MoveTowards(float from, float to, float max_step) {
  return std::abs(to - from) <= max_step ? to : from + std::copysign(max_step, to - from);
}

inline bool Approximately(float a, float b) {
  return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

/// An upright rectangle. As everywhere, y points up.
struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) / 2.0f; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }

  /// The point at `fraction` of the width and height.
  Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& r) const {
    return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
  }
  Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }

  bool operator==(const Rect&) const = default;
};

}  // namespace platform
