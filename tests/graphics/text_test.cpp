/*
 * Checks how text is measured, broken into lines and fitted to a box, and which glyphs and fonts
 * it is set with. The layout tests go through Laid and measure at font size 1, so that widths can
 * be compared with each other without knowing the font's numbers. The later tests ask the font
 * port directly for shaped glyphs and look at their face, index and order.
 */
#include <set>

#include "platform/graphics/text_layout.h"
#include "support/app_test.h"

namespace {

using namespace platform;

class Texts : public support::AppTest {
 protected:
  void SetUp() override { Launch(); }

  static TextLayout Laid(std::string_view text, bool rich = true) {
    TextLayout layout;
    layout.SetText(text, rich);
    return layout;
  }
  static float Width(std::string_view text) { return Laid(text).Measure(1).x; }
  static long Lines(std::string_view text, float width) {
    // The height divided by the height of a line gives the number of lines; rounding removes the
    // float error.
    return std::lround(Laid(text).Measure(1, width).y / TextLayout::kLineHeight);
  }
};

TEST_F(Texts, BreaksLinesWhereAReaderWould) {
  EXPECT_EQ(Lines("", 5), 1);
  EXPECT_EQ(Lines("one\n\ntwo", 50), 3);
  EXPECT_EQ(Lines("paint the fox", Width("paint the fox")), 1);
  EXPECT_EQ(Lines("paint the fox", Width("paint the")), 2);
  // The last word does not fit whole and moves down, and the space before it adds nothing to the
  // width of the line it left.
  EXPECT_FLOAT_EQ(Laid("paint the fox").Measure(1, Width("paint the f")).x, Width("paint the"));
  // A line takes at least one letter even when none fits, so three letters make three lines.
  EXPECT_EQ(Lines("fox", 0), 3);
  // Chinese can break without spaces. The characters are about one unit wide at size 1, so two fit
  // on a line and five need three lines.
  EXPECT_EQ(Lines("数字涂色。", 2.1f), 3);
  // Bytes that are not valid UTF-8 must not end the line or the layout.
  EXPECT_EQ(Lines("cut \xE2\x82 short \xFF", 50), 1);
}

TEST_F(Texts, ObeysOnlyTheTagsThatItKnows) {
  EXPECT_FLOAT_EQ(Width("<color=#FF0000>fox</color>"), Width("fox"));
  EXPECT_GT(Width("<b>fox</b>"), Width("fox"));
  EXPECT_LT(Width("<b>fox</b>"), Width("fox") * 1.2f);
  // An unknown tag and a closing tag without its opening one are kept as text, so the width is the
  // same as with tags switched off.
  EXPECT_FLOAT_EQ(Width("1 < 2 <x></b>"), Laid("1 < 2 <x></b>", false).Measure(1).x);
  EXPECT_GT(Laid("<b>fox</b>", false).Measure(1).x, Width("fox") * 2);
}

TEST_F(Texts, BestFitKeepsWordsWhole) {
  const TextLayout layout = Laid("Congratulations to you");
  // The longest word sets the size: it is as wide as the box at 200 divided by its width at size
  // 1. The box is high enough for the other words to wrap below.
  EXPECT_NEAR(layout.BestFit({200, 500}, 5, 60, true), 200 / Width("Congratulations"), 0.1f);
  EXPECT_EQ(layout.BestFit({2000, 500}, 5, 60, true), 60);
  // Nothing fits here, and the smallest allowed size is the answer.
  EXPECT_EQ(layout.BestFit({1, 1}, 5, 60, true), 5);
}

TEST_F(Texts, HasGlyphsForEveryScript) {
  FontPort& fonts = GetPort<FontPort>();
  for (const auto* text : {U"Tiếng Việt", U"Русский", U"Ελληνικά", U"العربية", U"עברית", U"हिन्दी", U"中文",
                           U"日本語です", U"한국어", U"ไทย"}) {
    const auto glyphs = fonts.Shape(text, kGameFont);
    EXPECT_FALSE(glyphs.empty());
    // Index 0 is a font's sign for a missing character.
    for (const ShapedGlyph& glyph : glyphs) EXPECT_NE(glyph.id.index, 0u) << static_cast<int>(text[0]);
  }
  // Arabic runs from the right, and one letter takes three forms.
  const auto joined = fonts.Shape(U"ههه", kGameFont);
  ASSERT_EQ(joined.size(), 3u);
  // Glyphs come in the order they are drawn, from left to right, so the first one belongs to the
  // last of the three letters.
  EXPECT_EQ(joined.front().character, 2u);
  EXPECT_EQ((std::set{joined[0].id, joined[1].id, joined[2].id}).size(), 3u);
}

TEST_F(Texts, AFontFoundByItsFileSetsWhatItHasAndLeavesTheRestToOthers) {
  FontPort& fonts = GetPort<FontPort>();
  EXPECT_FALSE(fonts.FindFont("NoSuchFont.ttf"));
  EXPECT_FALSE(fonts.FindFont("Sans-Regular.ttf"));  // the end of a name is not a name
  const std::optional<FontId> found = fonts.FindFont("NotoSans-Regular.ttf");
  ASSERT_TRUE(found);
  EXPECT_NE(*found, kGameFont);
  EXPECT_EQ(fonts.FindFont("NotoSans-Regular.ttf"), found);

  const auto faces = [&fonts](std::u32string_view text, FontId font) {
    std::set<std::uint32_t> used;
    for (const ShapedGlyph& glyph : fonts.Shape(text, font)) used.insert(glyph.id.face);
    return used;
  };
  EXPECT_EQ(faces(U"Ab", kGameFont), std::set<std::uint32_t>{kGameFont});
  EXPECT_EQ(faces(U"Ab", *found), std::set<std::uint32_t>{*found});
  const auto mixed = faces(U"A中", *found);
  // The found font supplies the Latin letter and another face the Chinese one, within a single
  // call.
  EXPECT_EQ(mixed.size(), 2u);
  EXPECT_TRUE(mixed.contains(*found));
}

}  // namespace
