#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/maths.h"
#include "platform/ports/port.h"

namespace platform {

/// One of the fonts in use. The game's own is 0; `FontPort::FindFont` gives the others.
using FontId = std::uint32_t;
inline constexpr FontId kGameFont = 0;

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

  /// A font of the system by the name of its file, such as "DejaVuSans.ttf". None if there is no such file.
  virtual std::optional<FontId> FindFont(std::string_view file) = 0;
  /// The glyphs of a paragraph in `font`, from left to right. Other fonts stand in for what it lacks.
  virtual std::vector<ShapedGlyph> Shape(std::u32string_view paragraph, FontId font) = 0;
  virtual GlyphImage Rasterise(GlyphId glyph) = 0;
};

}  // namespace platform
