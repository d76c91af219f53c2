/*
 * Checks where layout puts nodes, by running a step and comparing world rectangles, without
 * looking at pixels. The overlay canvas is in pixels, so the expected numbers follow directly from
 * the boxes, paddings and spacings set in each test. Layout takes place in the step, so every
 * change to a group or its children is followed by one before the rectangles are read; text is
 * measured directly instead.
 */
#include "platform/ui/layout_group.h"
#include "ui_test.h"

namespace platform {
namespace {

class LayoutTest : public UiTest {
 protected:
  static Rect PlaceOf(Node& parent, int child) { return parent.child(child).rect().world_rect(); }
};

TEST_F(LayoutTest, ScalerKeepsTheReferenceOnScreen) {
  auto& scaler = canvas_->Add<CanvasScaler>();
  scaler.reference_resolution = {1000, 1000};
  Step();
  // The smaller of 500 / 1000 and 1000 / 1000 gives the scale, 0.5. The canvas is then 1000 by
  // 2000 units, while its world rectangle still matches the screen.
  EXPECT_EQ(canvas_->rect().size(), Vec2(1000, 2000));
  EXPECT_EQ(canvas_->rect().world_rect(), (Rect{{0, 0}, {500, 1000}}));
}

TEST_F(LayoutTest, RowSharesOutItsRoomAndSkipsWhatIsInactiveOrIgnored) {
  Node& row = AddBox(*canvas_, {{0, 0}, {420, 100}});
  auto& group = row.Add<HorizontalLayoutGroup>();
  group.padding = Padding::All(5);
  group.spacing = 10;
  auto& first = AddBox(row, {}).Add<LayoutElement>();
  first.preferred_width = 100;
  AddBox(row, {}).SetActive(false);
  AddBox(row, {{1, 2}, {3, 4}}).Add<LayoutElement>().ignore_layout = true;
  AddBox(row, {});
  Step();
  // Two children take part. Of 420, padding and one spacing leave 400; the first prefers 100 and
  // the last nothing, so the spare 300 is split evenly into widths of 250 and 150.
  EXPECT_EQ(PlaceOf(row, 0), (Rect{{5, 5}, {255, 95}}));
  EXPECT_EQ(PlaceOf(row, 2), (Rect{{1, 2}, {3, 4}}));
  EXPECT_EQ(PlaceOf(row, 3), (Rect{{265, 5}, {415, 95}}));

  // Now more is preferred than there is room for: 1440 + 40 against 400. After the minimum of 40,
  // the remaining 360 goes to the first child, and the last ends up with its minimum.
  first.preferred_width = 1440;
  row.child(3).Add<LayoutElement>().min_width = 40;
  Step();
  EXPECT_EQ(PlaceOf(row, 3), (Rect{{375, 5}, {415, 95}}));
}

TEST_F(LayoutTest, ColumnAlignsChildrenThatKeepTheirSizeAndLetsThemShake) {
  Node& column = AddBox(*canvas_, {{0, 0}, {200, 400}});
  auto& group = column.Add<VerticalLayoutGroup>();
  group.control_child_width = group.control_child_height = false;
  group.expand_child_width = group.expand_child_height = false;
  group.child_alignment = TextAnchor::LowerCenter;
  AddBox(column, {{0, 0}, {100, 50}});
  Node& last = AddBox(column, {{0, 0}, {40, 20}});
  Step();
  // The children are 70 high together and stand on the bottom, the first above the last: 20 to 70,
  // and centred from 50 to 150.
  EXPECT_EQ(PlaceOf(column, 0), (Rect{{50, 20}, {150, 70}}));

  // Layout had put the last child at x = 80. The next step must leave the shift of 3 alone, or an
  // animation of the position would be undone.
  last.rect().SetAnchoredPosition(last.rect().anchored_position() + Vec2(3, 0));
  Step();
  EXPECT_EQ(PlaceOf(column, 1), (Rect{{83, 0}, {123, 20}}));
}

TEST_F(LayoutTest, NestedGroupsAndFittersSettleInOneFrame) {
  Node& page = AddBox(*canvas_, {{0, 900}, {320, 1000}});
  page.rect().SetPivot({0.5f, 1});
  // The offsets are set again once the pivot is at the top, so the page hangs from y = 1000 and
  // grows downwards.
  page.rect().SetOffsets({0, 900}, {320, 1000});
  Node& tiles = AddBox(page, {});
  tiles.Add<GridLayoutGroup>().spacing = {10, 10};
  for (int i = 0; i < 7; ++i) AddBox(tiles, {});
  page.Add<VerticalLayoutGroup>();
  page.Add<ContentSizeFitter>().vertical = ContentSizeFitter::Fit::PreferredSize;
  Step();
  // Three cells of 100 with two gaps of 10 fill the width of 320, so seven tiles need three rows,
  // again 320 high. Tile 5 is the third in the second row, whose top is at 1000 - 110 = 890.
  EXPECT_EQ(page.rect().size(), Vec2(320, 320));
  EXPECT_EQ(PlaceOf(tiles, 5), (Rect{{220, 790}, {320, 890}}));
}

TEST_F(LayoutTest, TextWrapsToItsWidthAndBestFitShrinksIt) {
  Node& node = canvas_->AddChild("Text");
  auto& text = node.Add<Text>();
  text.text = "Paint the owl by its numbers";
  text.font_size = 30;
  node.rect().SetSizeDelta({1000, 40});
  // The preferred height depends on the current width, so it is taken while the text fits on one
  // line.
  const float one_line = text.Measure(kVertical).preferred;
  const float plain_width = text.Measure(kHorizontal).preferred;
  node.rect().SetSizeDelta({200, 40});
  EXPECT_GT(text.Measure(kVertical).preferred, 1.9f * one_line);

  text.best_fit = true;
  const float fitted = text.shown_font_size();
  EXPECT_LT(fitted, 20);
  EXPECT_GT(fitted, text.best_fit_min_size);
  text.text = "7";
  EXPECT_GT(text.shown_font_size(), 25);

  text.text = "Paint the <color=red>owl</color> by its numbers";
  // The box is still narrow and best fit is still on, so the preferred width must depend on
  // neither. Tags add no width until rich text is turned off and they are measured as plain
  // characters.
  EXPECT_NEAR(text.Measure(kHorizontal).preferred, plain_width, 2);
  text.rich_text = false;
  EXPECT_GT(text.Measure(kHorizontal).preferred, 1.3f * plain_width);
}

}  // namespace
}  // namespace platform
