/*
 * Builds small interface scenes, takes a screenshot and checks chosen pixels of it. The fixture
 * adds a main camera with a black background to the screen of 500 by 1000 pixels, whose overlay
 * canvas has pixels for units, so that a box's corners are also the pixel coordinates to look at,
 * counted from the lower left. Within a test, properties are changed between screenshots, and what
 * was set earlier still holds for the later checks. Two of the tests also count work, as indices
 * recorded or elements visited, to show that hidden things are skipped.
 */
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "ui_test.h"

namespace platform {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class CanvasDrawingTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The background has to be black: PaintedQuarters takes any red as paint, and other tests read
    // black as nothing drawn.
    Node& node = Node::Create("Camera");
    node.tag = Camera::kMainTag;
    camera_ = node.Add<Camera>();
    camera_->background_color = kBlack;
  }

  Pixel PixelAt(int x, int y) { return Screenshot().at(x, y); }

  /// The quarters of the box from (0, 0) to (200, 200) that are painted, clockwise from the upper right.
  std::string PaintedQuarters() {
    const Bitmap shot = Screenshot();
    std::string painted;
    // The points lie off the box's middle lines and diagonals, so a fill that ends near one of
    // those cannot tip a sample either way. Seen from the centre (100, 100), they are at about 51,
    // 129, 231 and 309 degrees clockwise from the top.
    for (const Size at : {Size(150, 140), Size(150, 60), Size(50, 60), Size(50, 140)}) {
      painted += shot.at(at.x, at.y).r > 0 ? '#' : '.';
    }
    return painted;
  }

  Ref<Camera> camera_;
};

TEST_F(CanvasDrawingTest, FillsGrowFromTheirOrigin) {
  using enum Image::FillMethod;
  Image& image = *AddBox(*canvas_, {{0, 0}, {200, 200}}).Get<Image>();
  image.type = Image::Type::Filled;
  // A radial fill starts at the top and runs clockwise, or the other way when reversed. An amount
  // of 0.27 is 97 degrees, which passes the first sample at 51 but not the next at 129; 0.75 is
  // 270 degrees and leaves out just the one at 309. Horizontal fills grow from the left and
  // vertical ones from the bottom. An amount of 7 paints no more than the whole box.
  const struct {
    Image::FillMethod method;
    bool reversed;
    float amount;
    const char* painted;
  } cases[] = {{Radial360, false, 0, "...."},     {Radial360, false, 0.27f, "#..."},
               {Radial360, false, 0.75f, "###."}, {Radial360, true, 0.27f, "...#"},
               {Horizontal, false, 0.5f, "..##"}, {Horizontal, true, 0.5f, "##.."},
               {Vertical, false, 0.5f, ".##."},   {Vertical, false, 7, "####"}};
  for (const auto& fill : cases) {
    image.fill_method = fill.method;
    image.fill_reversed = fill.reversed;
    image.fill_amount = fill.amount;
    EXPECT_EQ(PaintedQuarters(), fill.painted);
  }
}

TEST_F(CanvasDrawingTest, SlicedBordersKeepTheirSizeAndAnOverrideKeepsItsAspect) {
  Bitmap frame({30, 30}, kRed);
  // A blue square of 10 by 10 in the middle leaves a red frame 10 pixels wide, the same width as
  // the border set below.
  for (int y = 10; y < 20; ++y) std::fill_n(&frame.at(10, y), 10, Pixel::From(kBlue));
  Sprite sprite = *Sprite::FromTexture(Texture::FromBitmap(frame));
  sprite.border = {10, 10, 10, 10};
  Image& image = *AddBox(*canvas_, {{0, 0}, {400, 200}}).Get<Image>();
  image.sprite = std::make_shared<Sprite>(sprite);
  image.type = Image::Type::Sliced;
  // The first point is within the left border. The second is beyond the borders, so it shows the
  // blue middle; were the whole picture stretched over 400 by 200, it would fall at (3.75, 6) of
  // the frame, which is red.
  EXPECT_EQ(PixelAt(5, 100), Pixel::From(kRed));
  EXPECT_EQ(PixelAt(50, 40), Pixel::From(kBlue));

  // The sliced sprite stays set, so white pixels prove that the override is shown in its place. A
  // square picture that keeps its aspect in a box of 400 by 200 becomes 200 by 200 in the middle,
  // from x = 100 to 300, hence the checks at 95 and 105.
  image.override_sprite = Sprite::FromTexture(Texture::FromBitmap(Bitmap({8, 8}, kWhite)));
  image.type = Image::Type::Simple;
  image.preserve_aspect = true;
  EXPECT_EQ(PixelAt(95, 100), Pixel::From(kBlack));
  EXPECT_EQ(PixelAt(105, 100), Pixel::From(kWhite));
}

TEST_F(CanvasDrawingTest, ACameraCanvasFollowsItsCameraAndSortsAmongSprites) {
  Canvas& canvas = AddCanvas(RenderMode::ScreenSpaceCamera);
  canvas.world_camera = camera_;
  Node& box = AddBox(canvas.node(), {{100, 100}, {200, 200}});
  // The camera is moved and zoomed after the box is placed, yet the box is still expected at the
  // same pixels. The red cover is a child of the camera, so it moves along and stays behind or
  // before the canvas.
  camera_->node().SetPosition(Vec2(3, -2));
  camera_->orthographic_size = 0.5f;
  auto& cover = camera_->node().AddChild("Cover").Add<SpriteRenderer>();
  cover.sprite = Sprite::FromTexture(Texture::FromBitmap(Bitmap({8, 8}, kRed)));
  Step();

  // The sorting order alone decides between canvas and sprite: at -1 the cover hides the box, at 1
  // the box shows. The pixel at 205 is just past the box, where the cover is seen through the
  // empty canvas.
  canvas.sorting_order = -1;
  EXPECT_EQ(PixelAt(150, 150), Pixel::From(kRed));
  canvas.sorting_order = 1;
  EXPECT_EQ(PixelAt(150, 150), Pixel::From(kWhite));
  EXPECT_EQ(PixelAt(205, 150), Pixel::From(kRed));
  EXPECT_TRUE(CanTap(box));

  // The overlay box lies exactly over the first one, so it takes the touch as well as the pixel.
  AddBox(*canvas_, {{100, 100}, {200, 200}}).Get<Image>()->color = kBlue;
  EXPECT_EQ(PixelAt(150, 150), Pixel::From(kBlue)) << "an overlay is above every camera";
  EXPECT_FALSE(CanTap(box));
}

TEST_F(CanvasDrawingTest, APressShrinksAButtonOnlyOnScreenAndLeavesNoTrace) {
  Node& button = AddBox(*canvas_, {{0, 0}, {200, 200}});
  button.Add<Button>();
  Finger(0, TouchPhase::Began, {100, 100});
  RunFor(0.3f);
  // While pressed, the button has drawn back from its left edge and its middle is darker than
  // white. Its local scale is still 1, so the shrinking is in the drawing and code that reads or
  // sets the scale is not disturbed.
  EXPECT_EQ(PixelAt(2, 100), Pixel::From(kBlack));
  EXPECT_LT(PixelAt(100, 100).r, 240);
  EXPECT_EQ(button.local_scale(), Vec3(1));

  Finger(0, TouchPhase::Ended, {100, 100});
  // A second is enough for the press effect to run out; the button then reaches its outermost
  // pixel column again.
  RunFor(1);
  EXPECT_EQ(PixelAt(0, 100), Pixel::From(kWhite));
}

TEST_F(CanvasDrawingTest, GroupsFadeAndMasksClipAndCull) {
  Node& view = AddBox(*canvas_, {{0, 500}, {400, 950}});
  view.Get<Image>()->color = kClear;
  view.Add<Mask>();
  view.Add<CanvasGroup>().alpha = 0.5f;
  view.Add<GridLayoutGroup>();
  // The cells are 100 by 100, so four fit across the 400 units. The view is 450 high and shows
  // four rows and half of the fifth, which makes 20 cells of the 500.
  for (int i = 0; i < 500; ++i) AddBox(view, {});
  Step();
  // The fifth row reaches from y = 550 down to 450 and the mask cuts it at 500, so 505 is painted
  // and 495 is not. White at half alpha over black gives about 128.
  EXPECT_NEAR(PixelAt(50, 505).r, 128, 2);
  EXPECT_EQ(PixelAt(50, 495), Pixel::From(kBlack));
  // Six indices make one box, two triangles. The count leaves room for neither the 480 boxes out
  // of view nor the view's own clear image.
  EXPECT_EQ(Drawing::Record().indices().size(), 20 * 6u);
}

// A long list's items promise to stay within their rectangles, so that those out of sight are not walked,
// nor those away from a touch.
TEST_F(CanvasDrawingTest, ABoundedBranchOutOfSightOrReachIsPassedByWhenDrawingAndTouching) {
  // Counts how often it is reached. Catches never claims the touch, so the search goes on to the
  // other items; the count is mutable because both methods are const.
  struct Visits final : CanvasElement {
    mutable int count = 0;
    void DrawInCanvas(DrawList&, const CanvasState&) override { ++count; }
    bool Catches(Vec2) const override { return ++count, false; }
  };
  Node& view = AddBox(*canvas_, {{0, 500}, {400, 900}});
  view.Add<Mask>();
  Node& content = AddBox(view, {{0, 0}, {400, 400}});
  const auto item = [](Node& parent, Rect place, bool bounded) -> Visits& {
    Node& node = AddBox(parent, place);
    if (bounded) node.Add<Bounded>();
    // The counter sits on a child of the box, so it tells whether the branch below a bounded node
    // was entered.
    return node.AddChild("Inner").Add<Visits>();
  };
  // In view, across its edge, beyond it, unbounded, and off the screen.
  const Visits* items[] = {
      &item(content, {{0, 0}, {400, 100}}, true), &item(content, {{0, 350}, {400, 450}}, true),
      &item(content, {{0, 420}, {400, 520}}, true), &item(content, {{0, 420}, {400, 520}}, false),
      &item(*canvas_, {{520, 0}, {600, 100}}, true)};
  const auto visits = [&items] {
    std::vector<int> counts;
    // Reading a count also resets it, so that each expectation covers just the drawing or the
    // touch before it.
    for (const Visits* visited : items) counts.push_back(std::exchange(visited->count, 0));
    return counts;
  };
  // The view shows y from 500 to 900. On screen the items span 500 to 600, 850 to 950 and, for the
  // next two, 920 to 1020; the unbounded one of these is visited all the same, since nothing
  // promises that its children stay inside.
  Drawing::Record();
  EXPECT_EQ(visits(), std::vector({1, 1, 0, 1, 0}));
  // The touch at y = 600 is on the upper edge of the first item, which still counts as within
  // reach.
  EventSystem::RaycastAll({200, 600});
  EXPECT_EQ(visits(), std::vector({1, 0, 0, 1, 0}));

  // Scrolled into view, the one passed by is drawn and touched again, and the first goes out of view.
  content.rect().SetOffsets({0, -400}, {400, 0});
  // The content has moved down by 400, so the first three items now span 100 to 200, 450 to 550
  // and 520 to 620. The second again crosses an edge of the view, this time the lower one, but
  // ends below the touch at 600.
  Drawing::Record();
  EXPECT_EQ(visits(), std::vector({0, 1, 1, 1, 0}));
  EventSystem::RaycastAll({200, 600});
  EXPECT_EQ(visits(), std::vector({0, 0, 1, 1, 0}));
}

/// Puts a world mask, the three fills, a scrolled list and a line of each kind of script on one screen, and
/// leaves it as showcase.png in the working folder for a person to look at.
TEST_F(CanvasDrawingTest, ShowsMasksFillsAScrolledListAndEveryScriptTogether) {
  using enum Image::FillMethod;
  const auto is_ink = [](Pixel pixel) { return pixel != Pixel::From(kBlack); };
  const auto ink_between = [&](const Bitmap& shot, int from_y, int to_y) {
    int ink = 0;
    for (int y = from_y; y < to_y; ++y) {
      for (int x = 0; x < shot.size().x; ++x) ink += is_ink(shot.at(x, y));
    }
    return ink;
  };

  // A striped pattern that shows only inside a diamond, below the interface.
  camera_->orthographic_size = 10;
  Bitmap stripes({4, 4}, kRed);
  for (int y = 0; y < 2; ++y) std::fill_n(&stripes.at(0, y), 4, Pixel::From(kBlue));
  auto& pattern = Node::Create("Pattern").Add<SpriteRenderer>();
  pattern.sprite = Sprite::FromTexture(Texture::FromBitmap(stripes), Vec2(0.5f), 4);
  pattern.tiled_size = Vec2(10, 6);
  pattern.mask_interaction = MaskInteraction::VisibleInsideMask;
  pattern.node().SetPosition(Vec2(0, -7.2f));
  auto& mask = Node::Create("Mask").Add<SpriteMask>();
  mask.sprite =
      Sprite::FromMesh(Mesh::Create({{-2.4f, 0}, {0, -2.4f}, {2.4f, 0}, {0, 2.4f}}, {0, 1, 2, 0, 2, 3}));
  mask.node().SetPosition(Vec2(0, -7.2f));

  const struct {
    Image::FillMethod method;
    float amount;
    Color color;
  } fills[] = {{Radial360, 0.65f, Color::Hex(0xF6C244)},
               {Horizontal, 0.5f, Color::Hex(0x6FC3A7)},
               {Vertical, 0.3f, Color::Hex(0xE5739B)}};
  for (int i = 0; const auto& fill : fills) {
    // The increment stands in the last use of i. Braced lists are evaluated from left to right, so
    // both corners see the same i, and the boxes span 20 to 160, 180 to 320 and 340 to 480.
    Image& image = *AddBox(*canvas_, {{20 + 160 * i, 540}, {160 + 160 * i++, 690}}).Get<Image>();
    image.type = Image::Type::Filled;
    image.fill_method = fill.method;
    image.fill_amount = fill.amount;
    image.color = fill.color;
  }

  const char* lines[] = {"Paint the fox", "Раскрась лису", "لوّن الثعلب", "लोमड़ी को रंगो", "给狐狸涂色"};
  for (int i = 0; const char* line : lines) {
    Node& node = canvas_->AddChild("Line");
    node.rect().SetAnchors({}, {});
    // The lines lie one below another without a gap, from 482 to 530 for the first down to 290 to
    // 338 for the last. Nothing else is drawn at these heights, so the ink counted at the end
    // belongs to one line.
    node.rect().SetOffsets({20, 482 - 48 * i}, {480, 530 - 48 * i});
    auto& text = node.Add<Text>();
    text.text = line;
    text.font_size = 32;
    text.alignment = TextAnchor::MiddleCenter;
    ++i;
  }

  Node& view = AddBox(*canvas_, {{20, 710}, {480, 980}}, "View");
  view.Get<Image>()->color = Color::Hex(0x334455);
  view.Add<Mask>();
  Node& content = view.AddChild("Content");
  // With its pivot and both anchors at the top edge, the content keeps the view's width and grows
  // downwards when the fitter sets its height.
  content.rect().SetPivot({0.5f, 1});
  content.rect().Stretch();
  content.rect().SetAnchorMin({0, 1});
  content.Add<GridLayoutGroup>().cell_size = {460, 60};
  content.Add<ContentSizeFitter>().vertical = ContentSizeFitter::Fit::PreferredSize;
  for (int i = 0; i < 12; ++i) {
    Node& row = AddBox(content, {}, "Row");
    row.Get<Image>()->color = Color::Hex(i % 2 ? 0x8FB8DE : 0xC7E3F4);
    auto& label = row.AddChild("Label").Add<Text>();
    label.node().rect().Stretch();
    label.text = fmt::format("<b>Picture {}</b> <color=#C0392B>new</color>", i + 1);
    label.font_size = 28;
    label.color = kBlack;
    label.alignment = TextAnchor::MiddleCenter;
  }
  auto& scroll = view.Add<ScrollRect>();
  scroll.content = content.rect();
  scroll.horizontal = false;
  // The first step gives the content its height, 12 rows of 60 or 720 against a view of 270, on
  // which a normalized scroll position depends. The second lets the new position take effect.
  Step();
  scroll.SetVerticalNormalizedPosition(0.4f);
  Step();

  const Bitmap shot = Screenshot();
  Screenshot("showcase.png");
  const auto at = [&](int x, int y) { return is_ink(shot.at(x, y)); };
  EXPECT_TRUE(at(250, 140)) << "inside the mask";
  EXPECT_FALSE(at(250 + 100, 140 + 100)) << "outside the mask";
  // The fill covers 0.65 of a turn, or 234 degrees. From the box's centre (90, 615) the lower left
  // point is at about 222 degrees and the upper left one at about 318.
  EXPECT_TRUE(at(40, 560)) << "the radial fill has passed the lower left";
  EXPECT_FALSE(at(40, 670)) << "but not the upper left";
  // This row of pixels is in the gap between the fills, which end at 690, and the view, which
  // begins at 710. A row that escaped the mask would show here, or above the view at 990.
  EXPECT_FALSE(at(90, 700)) << "the list is clipped";
  EXPECT_FALSE(at(90, 990));
  EXPECT_TRUE(at(40, 850));
  for (int i = 0; i < 5; ++i) EXPECT_GT(ink_between(shot, 482 - 48 * i, 530 - 48 * i), 400) << lines[i];
}

}  // namespace
}  // namespace platform
