#pragma once

#include <glm/mat4x4.hpp>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/font.h"

namespace platform {

/// Where and how large a text is set.
struct TextFrame {
  Rect box;
  /// The height of an em.
  float font_size = 1;
  /// Where in the box the lines gather: (0, 0) is its lower left corner, (1, 1) its upper right one.
  Vec2 alignment{0.5f};
  bool wrap = false;

  bool operator==(const TextFrame&) const = default;
};

struct TextPaint {
  Color color = kWhite;
  Color outline_color = kClear;
  /// In the units of the frame; at most about a seventh of an em shows.
  float outline_width = 0;
  /// Ignores `<color>`, as a shadow must.
  bool one_color = false;

  bool operator==(const TextPaint&) const = default;
};

/// A text, shaped once, that can be measured, arranged and drawn at any size. `SetText` and `Arrange` do
/// nothing when nothing has changed, so they may be called every frame.
class TextLayout {
 public:
  static constexpr float kLineHeight = 1.2f;  // ems
  static constexpr float kNoWrap = std::numeric_limits<float>::infinity();

  /// A rich text obeys `<b>` and `<color=…>`. Returns whether it differs from the last.
  bool SetText(std::string_view text, bool rich = true, FontId font = kGameFont);
  /// As it was set, markup and all.
  std::string_view text() const { return text_; }

  /// The size of the block of lines. An empty text has one line.
  Vec2 Measure(float font_size, float wrap_width = kNoWrap) const;
  /// The largest font size of the range at which the text fits `box` with its words whole, or `min_size`.
  float BestFit(Vec2 box, float min_size, float max_size, bool wrap) const;

  void Arrange(const TextFrame& frame);
  /// Around the arranged lines, and what their glyphs and outline may add.
  Rect bounds() const { return bounds_; }
  /// The glyphs' quads are kept until the text, its arrangement, the matrix, the paint or the pass's scale
  /// change, so that a text that stands still while the view moves only copies them into the list.
  void Draw(DrawList& list, const glm::mat4& matrix, const TextPaint& paint);

 private:
  struct Character {
    char32_t code = 0;
    bool bold = false;
    std::optional<Color> color;
    /// Of all the glyphs that begin with it, in ems.
    float advance = 0;
  };
  /// A range of characters, without the spaces at its end.
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    float width = 0;
    bool splits_word = false;
  };
  struct PlacedGlyph {
    GlyphId id;
    std::uint32_t character;
    Vec2 pen;
  };
  /// What the kept quads were made for.
  struct Drawn {
    glm::mat4 matrix;
    TextPaint paint;
    float pixels_per_unit = 0;
    std::uint64_t atlas_era = 0;

    bool operator==(const Drawn&) const = default;
  };

  void ReadMarkup();
  void Shape();
  Line LineAt(std::size_t begin, float max_width) const;
  template <class Visit>
  void ForEachLine(float max_width, Visit visit) const;
  void Place(const Line& line, Vec2 pen);
  void MakeQuads(const DrawList& list, const glm::mat4& matrix, Color color, bool one_color, float grow);

  std::string text_;
  bool rich_ = true;
  FontId font_ = kGameFont;
  std::vector<Character> characters_;
  std::vector<ShapedGlyph> glyphs_;

  std::optional<TextFrame> frame_;
  std::vector<PlacedGlyph> placed_;
  Rect bounds_;

  std::optional<Drawn> drawn_for_;
  /// Around the text, in the world.
  Rect drawn_bounds_;
  std::vector<DrawList::GlyphQuad> quads_;
};

}  // namespace platform
