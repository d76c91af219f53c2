#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace platform {

/// `a + b`, held at the ends of the range of `int` rather than overflowing.
inline int SaturatingAdd(int a, int b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

/// Adds one to a count, and stops at the largest `int`.
inline void Increment(int& count) { count = SaturatingAdd(count, 1); }

}  // namespace platform
