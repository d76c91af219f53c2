#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/maths.h"
#include "platform/ports/port.h"

namespace platform {

/// One shape of one of the fonts in use.
struct GlyphId {
  std::uint32_t face = 0;
  std::uint32_t index = 0;

  auto operator<=>(const GlyphId&) const = default;
};

/// A glyph in its place in a paragraph. Lengths are ems.
struct ShapedGlyph {
  GlyphId id;
  /// The first of the paragraph's characters that it stands for.
  std::uint32_t character = 0;
  float advance = 0;
  Vec2 offset{};
};

/// How much of each pixel a glyph covers, in rows from the bottom up.
struct GlyphImage {
  Size size{};
  /// From the pen to the lower left corner.
  Size origin{};
  std::vector<std::uint8_t> coverage;
};

/// The game's font, with others behind it for the scripts that it lacks.
class FontPort : public Port {
 public:
  static constexpr int kImagePixelsPerEm = 144;

  /// The glyphs of a paragraph, from left to right.
  virtual std::vector<ShapedGlyph> Shape(std::u32string_view paragraph) = 0;
  virtual GlyphImage Rasterise(GlyphId glyph) = 0;
};

}  // namespace platform
