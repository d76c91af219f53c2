/*
 * Turns a text into glyph quads in stages, each kept until its input changes. `SetText` reads the
 * markup into characters and shapes them, `Arrange` breaks lines and places the glyphs in a frame,
 * and `Draw` makes the quads and adds them to the list. Characters, glyphs and line widths are in
 * ems, so measuring and fitting at another size need no new shaping. `Measure`, `BestFit` and
 * `Arrange` share one line breaker and therefore agree on the lines. Call `SetText` before
 * `Arrange`, and `Arrange` before `Draw`, because each earlier stage clears the later ones.
 */
#include "platform/graphics/text_layout.h"

#include "platform/core/text.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/glyph_atlas.h"

namespace platform {
namespace {

// In ems.
constexpr float kAscent = 0.97f;  // centres capitals and digits in their line
constexpr float kBoldGrowth = 0.025f;
// Room on each side of the block, so that strokes and outlines that reach past it still count in
// the bounds.
constexpr float kOverhang = 0.4f;
constexpr float kWidthTolerance = 1e-3f;  // lets a text fit the width that it was measured to have

constexpr int kBestFitSteps = 10;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kZeroWidthSpace = 0x200B;

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // These bytes cannot start a character: 0x80 to 0xBF only follow, 0xC0 and 0xC1 would be
  // overlong, and those above 0xF4 pass the end of Unicode.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  const int followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // Masks off the length bits. For C3 A9 there is one follower, so C3 & 1F is 3, and 3 << 6 | 29
  // gives E9, an "é".
  char32_t code = lead & (0x3F >> followers);
  for (int i = 0; i < followers; ++i, text.remove_prefix(1)) {
    // The byte that does not fit stays in the text and is read as the start of the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
  }
  return code > 0x10FFFF ? kReplacement : code;
}

/// The tags that are open at a place in a rich text.
struct OpenTags {
  int bold = 0;
  std::vector<Color> colors;

  /// Takes a tag off the front of `text`, if one that it knows stands there.
  bool Take(std::string_view& text) {
    // Another "<" before the ">" means that this one is plain text, so in "2 < 3 <b>" the first is
    // shown and the second still opens a tag. Unknown tags are shown as written too.
    const std::size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : text.npos;
    if (end == text.npos || text[end] != '>' || !Obey(ToLower(text.substr(1, end - 1)))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  bool Obey(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    if (tag == "b") {
      ++bold;
    } else if (tag == "/b" && bold > 0) {
      --bold;
    } else if (tag == "/color" && !colors.empty()) {
      colors.pop_back();
    } else if (tag.starts_with(kColor)) {
      // A color that cannot be parsed still pushes an entry, so that its closing tag does not pop
      // the color around it.
      colors.push_back(Color::Parse(ReplaceAll(tag.substr(kColor.size()), "\"", "")).value_or(kWhite));
    } else {
      return false;
    }
    return true;
  }
};

bool IsSpace(char32_t code) { return code == ' ' || code == kZeroWidthSpace; }

/// Chinese and Japanese have no spaces, and break between any two characters.
bool IsIdeographic(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFF60);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"、。，．：；！？）」』ー,.:;!?)";
  // The space test comes first, so a line may break after a space even if a closing mark follows.
  // Otherwise such a mark stays with the character before it, even after a hyphen.
  if (IsSpace(before)) return true;
  if (kNeverFirst.find(after) != kNeverFirst.npos) return false;
  return before == '-' || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

bool TextLayout::SetText(std::string_view text, bool rich, FontId font) {
  if (text == text_ && rich == rich_ && font == font_) return false;
  text_ = text;
  rich_ = rich;
  font_ = font;
  // Without this, an `Arrange` with the same frame would return early and leave the new text
  // unplaced.
  frame_.reset();
  placed_.clear();
  drawn_for_.reset();
  ReadMarkup();
  Shape();
  return true;
}

void TextLayout::ReadMarkup() {
  characters_.clear();
  OpenTags tags;
  for (std::string_view rest = text_; !rest.empty();) {
    if (rich_ && tags.Take(rest)) continue;
    char32_t code = TakeCharacter(rest);
    if (code == '\t') code = ' ';
    // Drops the other control characters, so "\r\n" counts as one line break.
    if (code < ' ' && code != '\n') continue;
    characters_.push_back({.code = code, .bold = tags.bold > 0});
    if (!tags.colors.empty()) characters_.back().color = tags.colors.back();
  }
}

void TextLayout::Shape() {
  glyphs_.clear();
  std::u32string paragraph;
  // The extra 1 steps over the newline: in "ab\ncd" the second paragraph begins at 3.
  for (std::size_t begin = 0; begin < characters_.size(); begin += paragraph.size() + 1) {
    paragraph.clear();
    for (std::size_t i = begin; i < characters_.size() && characters_[i].code != '\n'; ++i)
      paragraph += characters_[i].code;
    if (paragraph.empty()) continue;

    for (ShapedGlyph glyph : GetPort<FontPort>().Shape(paragraph, font_)) {
      // The port counts within the paragraph, while all later steps index the whole text.
      glyph.character += begin;
      Character& character = characters_.at(glyph.character);
      // Marks without an advance get no growth, which would push the following glyphs away. Line
      // widths and pen steps both use the grown advance and so stay equal.
      if (character.bold && glyph.advance > 0) glyph.advance += kBoldGrowth;
      character.advance += glyph.advance;
      glyphs_.push_back(glyph);
    }
  }
}

// Fills a line greedily. With advances of 0.5 and a width of 1.2, "ab cd" gives "ab" with width 1,
// and `next` points at "c". The first visible character is taken even if it is too wide, so every
// line moves forward.
TextLayout::Line TextLayout::LineAt(std::size_t begin, float max_width) const {
  Line line{.begin = begin, .end = begin};
  std::optional<Line> last_break;
  float pen = 0;
  for (line.next = begin; line.next < characters_.size(); ++line.next) {
    const Character& character = characters_[line.next];
    if (character.code == '\n') break;
    pen += character.advance;
    // Spaces move the pen but not `end` or `width`, so those at the end of a line neither widen it
    // nor force a break.
    if (IsSpace(character.code)) continue;

    // A character without an advance is a mark or the tail of a ligature, and stays with the one before it.
    if (line.end > begin && character.advance > 0) {
      // The copy is taken before this character is added, so its `next` starts the following line
      // here.
      if (MayBreakBetween(characters_[line.next - 1].code, character.code)) last_break = line;
      if (pen > max_width + kWidthTolerance) {
        // Set only on `line`, not on the copy in `last_break`, so it is reported only when there
        // was no place to break.
        line.splits_word = true;
        return last_break.value_or(line);
      }
    }
    line.end = line.next + 1;
    line.width = pen;
  }
  // Steps over the newline, or past the end of the text, which is what stops `ForEachLine`.
  ++line.next;
  return line;
}

template <class Visit>
void TextLayout::ForEachLine(float max_width, Visit visit) const {
  // The `<=` gives an empty text its one line, and a text that ends in a newline a last empty one.
  for (std::size_t begin = 0; begin <= characters_.size();) {
    const Line line = LineAt(begin, max_width);
    visit(line);
    begin = line.next;
  }
}

Vec2 TextLayout::Measure(float font_size, float wrap_width) const {
  Vec2 ems{};
  ForEachLine(wrap_width / font_size, [&ems](const Line& line) {
    ems = {std::max(ems.x, line.width), ems.y + kLineHeight};
  });
  return ems * font_size;
}

float TextLayout::BestFit(Vec2 box, float min_size, float max_size, bool wrap) const {
  const auto fits = [&](float font_size) {
    const Vec2 room = box / font_size + kWidthTolerance;
    bool whole = true;
    float height = 0;
    ForEachLine(wrap ? box.x / font_size : kNoWrap, [&](const Line& line) {
      whole = whole && !line.splits_word && line.width <= room.x;
      height += kLineHeight;
    });
    return whole && height <= room.y;
  };
  if (fits(max_size)) return max_size;
  // Here `max_size` is known not to fit. Ten halvings narrow the range to 1/1024: from 10 to 40,
  // to about 0.03.
  for (int step = 0; step < kBestFitSteps; ++step) {
    const float middle = (min_size + max_size) / 2;
    (fits(middle) ? min_size : max_size) = middle;
  }
  return min_size;
}

void TextLayout::Arrange(const TextFrame& frame) {
  if (frame_ == frame) return;
  frame_ = frame;
  placed_.clear();
  drawn_for_.reset();
  const float em = frame.font_size;
  const float wrap_width = frame.wrap ? frame.box.width() : kNoWrap;
  const Vec2 size = Measure(em, wrap_width);
  // Matches the same fraction of box and block: in a box from 0 to 10, a block 4 wide starts at 3
  // for 0.5 and at 6 for 1.
  const Vec2 corner = frame.box.At(frame.alignment) - size * frame.alignment;
  bounds_ = Rect::Around(corner + size / 2.0f, size + 2 * kOverhang * em);

  float baseline = corner.y + size.y - kAscent * em;
  ForEachLine(wrap_width / em, [&](const Line& line) {
    // Shares out what the line lacks of the widest one: 2 of 4 units at alignment 1 shifts it by
    // 2.
    Place(line, {corner.x + (size.x - line.width * em) * frame.alignment.x, baseline});
    baseline -= kLineHeight * em;
  });
}

void TextLayout::Place(const Line& line, Vec2 pen) {
  // Picking a line's glyphs out of its paragraph's keeps their order, whichever way the script runs.
  for (const ShapedGlyph& glyph : glyphs_) {
    if (glyph.character < line.begin || glyph.character >= line.end) continue;
    placed_.push_back({glyph.id, glyph.character, pen + glyph.offset * frame_->font_size});
    pen.x += glyph.advance * frame_->font_size;
  }
}

void TextLayout::Draw(DrawList& list, const glm::mat4& matrix, const TextPaint& paint) {
  // Placed glyphs exist only after `Arrange` has set `frame_`, so testing them first makes the
  // dereference valid.
  if (placed_.empty() || frame_->font_size <= 0) return;
  // The era is read before the quads are made, so if it changes meanwhile the next `Draw` makes
  // them again.
  const Drawn now{matrix, paint, list.pixels_per_unit(), GlyphAtlas::Get().era()};
  if (drawn_for_ != now) {
    const Rect bounds = TransformedBounds(matrix, bounds_);
    // Returning before `drawn_for_` is set leaves the quads marked stale, to be made once the text
    // comes into view.
    if (!list.Shows(bounds)) return;
    drawn_for_ = now;
    drawn_bounds_ = bounds;
    quads_.clear();
    if (paint.outline_width > 0 && paint.outline_color.a > 0)
      MakeQuads(list, matrix, paint.outline_color, true, paint.outline_width / frame_->font_size);
    MakeQuads(list, matrix, paint.color, paint.one_color, 0);
  } else if (!list.Shows(drawn_bounds_)) {
    return;
  }
  list.AddGlyphs(quads_);
}

void TextLayout::MakeQuads(const DrawList& list, const glm::mat4& matrix, Color color, bool one_color,
                           float grow) {
  constexpr float kSpread = GlyphAtlas::kSpread;
  // Lengths here are pixels of the distance fields.
  const float to_frame = frame_->font_size / GlyphAtlas::kPixelsPerEm;
  const float to_screen = to_frame * glm::length(Vec2(matrix[1])) * list.pixels_per_unit();
  // Written as a negation so that NaN is turned away as well.
  if (!(to_screen > 0)) return;

  for (const PlacedGlyph& glyph : placed_) {
    const GlyphAtlas::Entry* entry = GlyphAtlas::Get().Find(glyph.id);
    if (!entry) continue;
    const Character& character = characters_[glyph.character];
    // Growth stops one pixel short of the field's spread.
    const float growth =
        std::min((grow + (character.bold ? kBoldGrowth : 0)) * GlyphAtlas::kPixelsPerEm, kSpread - 1);
    // The edge is one pixel of the screen wide, and the quad no larger than what it can paint.
    const Vec2 edge(2 * kSpread * to_screen, std::min(0.5f + (growth - kSpread) * to_screen, 0.0f));
    // The same trim is cut from the quad and from its place on the atlas, so the glyph is not
    // stretched.
    const float trim = std::max(kSpread - growth - 1.5f / to_screen, 0.5f);
    const bool own_color = character.color && !one_color;
    quads_.push_back(
        DrawList::Glyph(matrix,
                        {glyph.pen + (entry->from_pen.min + trim) * to_frame,
                         glyph.pen + (entry->from_pen.max - trim) * to_frame},
                        {entry->on_atlas.min + trim, entry->on_atlas.max - trim}, edge,
                        own_color ? character.color->WithAlpha(character.color->a * color.a) : color));
  }
}

}  // namespace platform
