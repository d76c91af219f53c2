#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/maths.h"

namespace platform {

/// A flat shape made of triangles.
struct Mesh {
  std::vector<Vec2> vertices;
  /// Three to a triangle.
  std::vector<std::uint32_t> indices;
  Rect bounds;

  /// Null unless the vertices are finite and the indices make whole triangles of them.
  static std::shared_ptr<const Mesh> Create(std::vector<Vec2> vertices, std::vector<std::uint32_t> indices);
  /// Reads a ".mesh" file, multiplying its coordinates by `scale`. Null if it is damaged.
  static std::shared_ptr<const Mesh> Parse(std::string_view bytes, float scale = 1);
};

}  // namespace platform
