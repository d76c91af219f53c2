#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// Atlas pixels to a canvas unit.
inline constexpr double kPixelsPerUnit = 1.5;
/// Pixels around each sprite that repeat its edge, so that filtering never reaches a neighbour.
inline constexpr int kSpritePadding = 4;
inline constexpr int kLargestPageSide = 2048;

/// Pixels with straight alpha, row by row from the top.
struct Image {
  struct Pixel {
    uint8_t red = 0, green = 0, blue = 0, alpha = 0;
  };

  explicit Image(glm::ivec2 size) : size(size), pixels(size.x * size.y) {}

  Pixel& operator[](glm::ivec2 at) { return pixels[at.y * size.x + at.x]; }
  const Pixel& operator[](glm::ivec2 at) const { return pixels[at.y * size.x + at.x]; }

  glm::ivec2 size;
  std::vector<Pixel> pixels;
};

/// One piece of interface art. Its measures are pixels from its top left corner.
struct Sprite {
  std::string name;
  Image image;
  glm::dvec2 pivot;
  /// The borders that do not stretch: left, top, right, bottom. All 0 when it is not sliced.
  std::array<double, 4> slice;
};

/// Renders an SVG document whose root gives its size, and perhaps data-pivot and data-slice, in canvas units.
Sprite RenderSprite(std::string name, const std::string& svg);

}  // namespace bake
