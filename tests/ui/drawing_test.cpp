#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_group.h"
#include "ui_test.h"

namespace platform {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class CanvasDrawingTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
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
  for (int y = 10; y < 20; ++y) std::fill_n(&frame.at(10, y), 10, Pixel::From(kBlue));
  Sprite sprite = *Sprite::FromTexture(Texture::FromBitmap(frame));
  sprite.border = {10, 10, 10, 10};
  Image& image = *AddBox(*canvas_, {{0, 0}, {400, 200}}).Get<Image>();
  image.sprite = std::make_shared<Sprite>(sprite);
  image.type = Image::Type::Sliced;
  EXPECT_EQ(PixelAt(5, 100), Pixel::From(kRed));
  EXPECT_EQ(PixelAt(50, 40), Pixel::From(kBlue));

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
  camera_->node().SetPosition(Vec2(3, -2));
  camera_->orthographic_size = 0.5f;
  auto& cover = camera_->node().AddChild("Cover").Add<SpriteRenderer>();
  cover.sprite = Sprite::FromTexture(Texture::FromBitmap(Bitmap({8, 8}, kRed)));
  Step();

  canvas.sorting_order = -1;
  EXPECT_EQ(PixelAt(150, 150), Pixel::From(kRed));
  canvas.sorting_order = 1;
  EXPECT_EQ(PixelAt(150, 150), Pixel::From(kWhite));
  EXPECT_EQ(PixelAt(205, 150), Pixel::From(kRed));
  EXPECT_TRUE(CanTap(box));

  AddBox(*canvas_, {{100, 100}, {200, 200}}).Get<Image>()->color = kBlue;
  EXPECT_EQ(PixelAt(150, 150), Pixel::From(kBlue)) << "an overlay is above every camera";
  EXPECT_FALSE(CanTap(box));
}

TEST_F(CanvasDrawingTest, APressShrinksAButtonOnlyOnScreenAndLeavesNoTrace) {
  Node& button = AddBox(*canvas_, {{0, 0}, {200, 200}});
  button.Add<Button>();
  Finger(0, TouchPhase::Began, {100, 100});
  RunFor(0.3f);
  EXPECT_EQ(PixelAt(2, 100), Pixel::From(kBlack));
  EXPECT_LT(PixelAt(100, 100).r, 240);
  EXPECT_EQ(button.local_scale(), Vec3(1));

  Finger(0, TouchPhase::Ended, {100, 100});
  RunFor(1);
  EXPECT_EQ(PixelAt(0, 100), Pixel::From(kWhite));
}

TEST_F(CanvasDrawingTest, GroupsFadeAndMasksClipAndCull) {
  Node& view = AddBox(*canvas_, {{0, 500}, {400, 950}});
  view.Get<Image>()->color = kClear;
  view.Add<Mask>();
  view.Add<CanvasGroup>().alpha = 0.5f;
  view.Add<GridLayoutGroup>();
  for (int i = 0; i < 500; ++i) AddBox(view, {});
  Step();
  EXPECT_NEAR(PixelAt(50, 505).r, 128, 2);
  EXPECT_EQ(PixelAt(50, 495), Pixel::From(kBlack));
  EXPECT_EQ(Drawing::Record().indices().size(), 20 * 6u);
}

}  // namespace
}  // namespace platform
