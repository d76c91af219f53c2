#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/picture/area.h"

namespace bake {

/// The triangles of one sprite.
struct Mesh {
  /// Where the sprite stands on the sheet: the centre of its bounds.
  Point pivot{0};
  /// Sheet pixels from the pivot, y up.
  std::vector<glm::vec2> vertices;
  /// Three to a triangle, anticlockwise.
  std::vector<uint32_t> indices;

  size_t triangle_count() const { return indices.size() / 3; }
  Point OnSheet(uint32_t index) const { return pivot + Point(vertices[index].x, -vertices[index].y); }
};

Mesh Triangulate(const Area& area);

/// The bytes of a .mesh file: "TMSH", the counts of vertices and of indices, the vertices, the indices.
std::string Encode(const Mesh& mesh);

}  // namespace bake
