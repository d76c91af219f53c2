/*
 * Draws small scenes in a window of 100 by 200 pixels and judges them by their pixels, or by the
 * recorded vertices and draw statistics. Show puts a sprite into the scene, Shows compares the
 * pixel at a world position with a colour, and Count counts the pixels of a colour over the whole
 * screen. Both compare exactly, so the tests probe points well away from smoothed edges. The
 * fixture's camera is made after the launch, and tests that need a second one add it themselves.
 */
#include "platform/graphics/drawing.h"

#include <functional>

#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/quality.h"
#include "platform/graphics/sorting_layers.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/ui/canvas.h"
#include "platform/ui/particle_graphic.h"
#include "support/app_test.h"

namespace {

using namespace platform;

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr Color kBlue = Color::Hex(0x0000FF);

/// The camera shows x from -5 to 5 and y from -10 to 10, at ten pixels to the unit.
class Drawn : public support::AppTest {
 protected:
  void SetUp() override {
    // Set before the launch, so that the app starts at this size.
    window().pixels = {100, 200};
    Launch();
    camera_ = AddCamera();
  }

  static Camera& AddCamera() {
    Camera& camera = Node::Create("Camera").Add<Camera>();
    // This is half the visible height in units: 200 pixels over 20 units give the ten pixels to
    // the unit that the positions below rely on.
    camera.orthographic_size = 10;
    return camera;
  }

  static std::shared_ptr<const Sprite> Diamond(float radius) {
    // Four corners, counter-clockwise from the left, cut into two triangles along the horizontal
    // diagonal. A point lies inside when |x| + |y| is less than the radius.
    return Sprite::FromMesh(
        Mesh::Create({{-radius, 0}, {0, -radius}, {radius, 0}, {0, radius}}, {0, 1, 2, 0, 2, 3}));
  }

  static SpriteRenderer& Show(std::shared_ptr<const Sprite> sprite, Color color, Vec3 position = {}) {
    SpriteRenderer& renderer = Node::Create("Sprite").Add<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.color = color;
    renderer.node().SetPosition(position);
    return renderer;
  }

  bool Shows(Vec2 world, Color color) {
    const Size pixel = camera_->WorldToScreen(world);
    return Screenshot().at(pixel.x, pixel.y) == Pixel::From(color);
  }

  int Count(Color color) { return std::ranges::count(Screenshot().pixels(), Pixel::From(color)); }

  Ref<Camera> camera_;
};

TEST_F(Drawn, SortsByLayerThenOrderThenDepth) {
  SortingLayers::Add("Top");
  // Red is nearer at z = -1 and wins while layer and order are equal. Order 5 then puts green in
  // front despite its depth, and the layer added last puts red in front despite green's order.
  SpriteRenderer& red = Show(Diamond(2), kRed, {0, 0, -1});
  SpriteRenderer& green = Show(Diamond(2), kGreen);
  EXPECT_TRUE(Shows({0, 0}, kRed));
  green.sorting_order = 5;
  EXPECT_TRUE(Shows({0, 0}, kGreen));
  red.SetSortingLayerName("Top");
  EXPECT_TRUE(Shows({0, 0}, kRed));
  Destroy(red.node());
  Step();
  EXPECT_TRUE(Shows({0, 0}, kGreen));
}

// Orders and depths below zero sort as numbers, and a tie goes to the one that came later.
TEST_F(Drawn, SortsOrdersAndDepthsOfEitherSignAsNumbers) {
  struct Case {
    int order;
    float z;
    int other_order;
    float other_z;
  };
  // The first two rows differ in order, the next two in depth, where the lower z is in front. The
  // last two are ties: 0 and -0.0f are equal as numbers but not as bits, so a sort by bits would
  // part them.
  for (const Case& row : {Case{-2, 0, -5, 0}, Case{1, 0, -1, 0}, Case{3, -4, 3, 2}, Case{0, 0.5f, 0, 1.5f},
                          Case{1, 0, 1, -0.0f}, Case{-1, -0.0f, -1, -0.0f}}) {
    // The other shape is created first, so that in the rows with a tie the red one is the later
    // and must win.
    SpriteRenderer& other = Show(Diamond(2), kGreen, {0, 0, row.other_z});
    other.sorting_order = row.other_order;
    SpriteRenderer& shown = Show(Diamond(2), kRed, {0, 0, row.z});
    shown.sorting_order = row.order;
    EXPECT_TRUE(Shows({0, 0}, kRed)) << row.order << ' ' << row.z << " over " << row.other_z;
    Destroy(shown.node());
    Destroy(other.node());
    Step();
  }
}

TEST_F(Drawn, CamerasStackByDepthAndShowTheirOwnLayers) {
  Camera& above = AddCamera();
  // Without clearing, this camera leaves what the first one drew in place and adds its own shapes
  // on top.
  above.clears = false;
  above.culling_mask = 1 << 5;
  // At x = 100 its shapes are far outside the first camera's view of -5 to 5, so whatever appears
  // of them comes through this camera.
  above.node().SetPosition(Vec2(100, 0));
  Show(Diamond(1), kRed, {100, 0, 0}).node().layer = 5;
  Show(Diamond(4), kBlue, {100, 0, 0});
  Show(Diamond(4), kGreen);
  EXPECT_TRUE(Shows({0, 0}, kRed));
  // The blue diamond reaches this point but is not on layer 5, so the second camera leaves it out
  // and the first camera's green remains.
  EXPECT_TRUE(Shows({2, 0}, kGreen));
  // The greater depth makes the first camera draw last, and its green diamond covers the red one.
  camera_->depth = 1;
  EXPECT_TRUE(Shows({0, 0}, kGreen));
  // Pixel (100, 50) lies 100 / 10 - 5 = 5 units right of the camera and 50 / 10 - 10 = -5 units
  // above it; the camera stands at x = 100, which gives (105, -5).
  EXPECT_EQ(above.ScreenToWorld(Vec2(100, 50)), Vec2(105, -5));
}

TEST_F(Drawn, APatternShowsOnlyInsideActiveMasks) {
  SpriteRenderer& pattern = Show(Sprite::FromTexture(Texture::FromBitmap(Bitmap({3, 3}, kBlue))), kWhite);
  // Ten by twenty units is exactly what the camera shows, so the unmasked pattern covers the whole
  // screen in the last check.
  pattern.tiled_size = Vec2(10, 20);
  pattern.mask_interaction = MaskInteraction::VisibleInsideMask;
  EXPECT_EQ(Count(kBlue), 0);

  SpriteMask& mask = Node::Create("Mask").Add<SpriteMask>();
  mask.sprite = Diamond(4);
  // For a mask of radius 4 the point (1, 1) is inside, as 1 + 1 < 4, and (3, 3) is outside, as 3 +
  // 3 > 4.
  EXPECT_TRUE(Shows({1, 1}, kBlue));
  EXPECT_TRUE(Shows({3, 3}, kWhite));
  mask.SetEnabled(false);
  EXPECT_EQ(Count(kBlue), 0);
  pattern.mask_interaction = MaskInteraction::None;
  EXPECT_EQ(Count(kBlue), 100 * 200);
}

TEST_F(Drawn, TheFramesAfterTheFirstDrawAsItDid) {
  // From the second frame on, each frame also draws a kind of batch beforehand, into a target of its own.
  SpriteRenderer& pattern = Show(Sprite::FromTexture(Texture::FromBitmap(Bitmap({3, 3}, kBlue))), kWhite);
  pattern.tiled_size = Vec2(10, 20);
  pattern.mask_interaction = MaskInteraction::VisibleInsideMask;
  Node::Create("Mask").Add<SpriteMask>().sprite = Diamond(4);
  // Half transparent, so the result also depends on the shape being blended over the pattern and
  // not merely on its outline.
  Show(Diamond(2), kRed.WithAlpha(0.5f), {0, 0, -1});
  const Bitmap first = Screenshot();
  for (int frame = 1; frame <= 15; ++frame) ASSERT_EQ(Screenshot().pixels(), first.pixels()) << frame;
}

TEST_F(Drawn, ReadsBackWhatACameraDrewIntoATexture) {
  const auto texture = std::make_shared<RenderTexture>(Size(40, 40));
  Camera& capture = AddCamera();
  capture.target_texture = texture;
  Show(Diamond(4), kRed, {0, 5, 0});
  Step();
  // Drawing is not switched on yet, so the step leaves the texture white although the diamond is
  // in view.
  EXPECT_EQ(texture->ReadPixels().pixels(), Bitmap({40, 40}, kWhite).pixels());

  SetDrawing(host::Rasterise::OnDemand);
  Step();
  // Forty pixels show 20 units, two pixels to the unit. The diamond's centre at (0, 5) falls on 20
  // + 0 and 20 + 5 * 2 = 30, while row 10 stands for y = -5, where there is nothing.
  EXPECT_EQ(texture->ReadPixels().at(20, 30), Pixel::From(kRed));
  EXPECT_EQ(texture->ReadPixels().at(20, 10), Pixel::From(kWhite));

  // Switched off so that the texture keeps its picture and is not drawn anew with the sprite that
  // shows it.
  capture.SetEnabled(false);
  Show(Sprite::FromTexture(texture, Vec2(0.5f), 10), kWhite, {0, -5, 0});
  // At 10 pixels to the unit the sprite is 4 units wide around (0, -5). One unit above its centre
  // is texture row 30, the red one, and one unit below is row 10, the white one.
  EXPECT_TRUE(Shows({0, -4}, kRed));
  EXPECT_TRUE(Shows({0, -6}, kWhite));
}

TEST_F(Drawn, ArtDrawnSmallShowsTheMeanOfItsPixels) {
  // Red and blue in turn, a pixel each: at a quarter of its size only a smaller level shows purple.
  Bitmap checks({64, 64});
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) checks.at(x, y) = Pixel::From((x + y) % 2 ? kRed : kBlue);
  }
  // 64 / 1.6 = 40 pixels to the unit make the art 1.6 units wide, which is 16 pixels on the
  // screen, a quarter of 64.
  Show(Sprite::FromTexture(Texture::FromArt(checks.EncodePng()), Vec2(0.5f), 64 / 1.6f), kWhite);
  const Pixel middle = Screenshot().at(50, 100);
  // Half the pixels have 255 in this channel and half have 0, so the mean is about 128. A single
  // sampled pixel would give one of the extremes.
  EXPECT_NEAR(middle.r, 128, 8);
  EXPECT_NEAR(middle.b, 128, 8);
  EXPECT_EQ(middle.g, 0);

  // Sizes that leave no room for all the smaller levels.
  for (const Size size : {Size(1, 1), Size(2, 1), Size(5, 3)}) {
    SCOPED_TRACE(size.x * 10 + size.y);
    Show(Sprite::FromTexture(Texture::FromArt(Bitmap(size, kGreen).EncodePng()), Vec2(0.5f), size.x / 2.0f),
         kWhite, {0, 5, 0});
    EXPECT_TRUE(Shows({0, 5}, kGreen));
  }
}

TEST_F(Drawn, ArtLongUnseenLooksTheSameWhenItIsShownAgain) {
  // Drawn small, so that its smaller levels show too.
  Bitmap checks({64, 64});
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) checks.at(x, y) = Pixel::From((x + y) % 3 ? kRed : kBlue);
  }
  SpriteRenderer& art =
      Show(Sprite::FromTexture(Texture::FromArt(checks.EncodePng()), Vec2(0.5f), 20), kWhite);
  // With drawing on demand the frames in between would not be drawn; here the art goes undrawn
  // through real frames.
  SetDrawing(host::Rasterise::EveryFrame);
  Step();
  const Bitmap shown = Screenshot();

  art.SetEnabled(false);
  RunFor(5);
  // Proves that the art was gone from the screen, without which the last comparison would say
  // nothing.
  ASSERT_NE(Screenshot().pixels(), shown.pixels());
  art.SetEnabled(true);
  Step();
  EXPECT_EQ(Screenshot().pixels(), shown.pixels());
}

TEST_F(Drawn, QualityChoosesWhetherEdgesAreSmoothed) {
  Show(Diamond(4), kRed).node().SetEuler({0, 0, 10});
  // The turn by 10 degrees makes the edges cross pixels. Smoothed edge pixels are neither pure red
  // nor pure white, so the two counts fall short of the 20000 pixels.
  EXPECT_LT(Count(kRed) + Count(kWhite), 100 * 200);
  // A level below the range is held at 0, the level without smoothing.
  Quality::SetLevel(-3);
  EXPECT_EQ(Quality::level(), 0);
  EXPECT_EQ(Count(kRed) + Count(kWhite), 100 * 200);
}

TEST_F(Drawn, TextTakesItsColoursAndItsOutline) {
  TextMesh& label = Node::Create("Label").Add<TextMesh>();
  label.text = "8<color=#0000FF>8</color>";
  label.font_size = 7;
  label.color = kRed;
  EXPECT_GT(Count(kRed), 300);
  // Both halves are the same digit, so they cover nearly the same area; the margin allows for
  // where each falls on the pixel grid.
  EXPECT_NEAR(Count(kBlue), Count(kRed), 60);
  label.outline_color = kGreen;
  label.outline_width = 0.05f;
  EXPECT_GT(Count(kGreen), 600);
}

// A shape and a label keep what they add to the list from frame to frame: after each change, what they add
// is what a fresh pair in the same state would.
TEST_F(Drawn, ShapesAndLabelsThatWereDrawnFollowEachChange) {
  using Pair = std::pair<SpriteRenderer*, TextMesh*>;
  // The changes add up: a pair made with n has the first n of them. The first does nothing, which
  // checks a pair that merely stayed. The camera's change comes last because the camera is not
  // made anew with each pair and would alter the cases after it.
  const std::vector<std::function<void(Pair)>> changes = {
      [](Pair) {},
      [](Pair pair) { pair.first->color = kBlue; },
      [](Pair pair) { pair.first->node().SetPosition(Vec2(1, 2)); },
      [](Pair pair) { pair.first->sprite = Diamond(3); },
      [](Pair pair) { pair.second->text = "<color=#00FF00>4</color>7"; },
      [](Pair pair) { pair.second->color = kRed.WithAlpha(0.5f); },
      [](Pair pair) { pair.second->outline_color = kBlue; },
      [](Pair pair) { pair.second->outline_width = 0.1f; },
      [](Pair pair) { pair.second->node().SetPosition(Vec2(-1, 3)); },
      [](Pair pair) { pair.second->font_size = 3; },
      [this](Pair) { camera_->orthographic_size = 6; },
  };
  const auto make = [&changes](std::size_t applied) {
    Pair pair{&Show(Diamond(2), kRed), &Node::Create("Label").Add<TextMesh>()};
    pair.second->text = "12";
    pair.second->font_size = 5;
    for (std::size_t change = 0; change < applied; ++change) changes[change](pair);
    return pair;
  };
  const auto vertices = [] {
    const std::span<const DrawList::Vertex> all = Drawing::Record().vertices();
    // Copied out as bytes, since the next record may replace the list, and compared as bytes so
    // that each field of a vertex counts.
    return std::vector<std::byte>(reinterpret_cast<const std::byte*>(all.data()),
                                  reinterpret_cast<const std::byte*>(all.data() + all.size()));
  };
  Pair kept = make(0);
  for (std::size_t change = 0; change < changes.size(); ++change) {
    // The step draws the pair before it is changed; without it there would be nothing kept from an
    // earlier frame to go stale.
    Step();
    changes[change](kept);
    const std::vector<std::byte> drawn = vertices();
    Destroy(kept.first->node());
    Destroy(kept.second->node());
    // The fresh pair serves twice: as the expected result of this change and, once drawn, as the
    // pair that the next change is applied to.
    kept = make(change + 1);
    Step();
    EXPECT_EQ(drawn, vertices()) << "change " << change;
  }
}

TEST_F(Drawn, DrawCallsDoNotGrowWithShapesAndUnseenOnesCostNothing) {
  const auto icon = Sprite::FromTexture(Texture::FromBitmap(Bitmap({2, 2}, kBlue)), Vec2(0.5f), 10);
  for (int i = 0; i < 500; ++i) {
    // Ten columns from -4.5 to 4.5 and fifty rows from -8 to 6.7, so the centres are all within
    // the camera's view.
    const Vec3 place(i % 10 - 4.5f, i / 10 * 0.3f - 8, 0);
    Show(Diamond(0.2f), kRed, place);
    Show(icon, kWhite, place);
    TextMesh& label = Node::Create("Label").Add<TextMesh>();
    label.text = std::to_string(i % 10);
    label.character_size = 0.3f;
    label.node().SetPosition(place);
  }
  SetDrawing(host::Rasterise::EveryFrame);
  Step();
  EXPECT_EQ(draw_statistics().draw_calls, 1);
  // Each of the 500 places has a diamond, an icon and a one-digit label, with two triangles each:
  // 500 * 6 = 3000.
  EXPECT_EQ(draw_statistics().triangles, 3000);
  // The view now runs from x = 45 to 55, where no shape lies.
  camera_->node().SetPosition(Vec2(50, 0));
  Step();
  EXPECT_EQ(draw_statistics().triangles, 0);
}

TEST_F(Drawn, ParticlesBurstFallAndDieOnGameTime) {
  Node& node = Node::Create("Confetti");
  node.Add<Canvas>(RenderMode::WorldSpace);
  ParticleSystem& confetti = node.Add<ParticleSystem>();
  node.Add<ParticleGraphic>().color = kRed;
  confetti.bursts = {{0, 5}};
  confetti.speed = 0;
  confetti.gravity = {0, -32};
  ParticleSystem& sparks = node.AddChild("Sparks").Add<ParticleSystem>();
  sparks.rate_per_second = 20;
  sparks.loop = true;

  confetti.Play();
  // With no speed of their own the particles fall 0.5 * 32 * 0.52 * 0.52, about 4.3 units, which
  // is where red is looked for. In the same time the sparks, started along with their parent, make
  // 20 * 0.52 = 10.4, hence 10.
  RunFor(0.52f);
  EXPECT_EQ(confetti.particle_count(), 5);
  EXPECT_EQ(sparks.particle_count(), 10);
  EXPECT_TRUE(Shows({0, -4.3f}, kRed));

  Time::SetScale(0);
  RunFor(2);
  EXPECT_EQ(confetti.particle_count(), 5);
  // Simulate moves the particles on although the time scale is 0. The burst does not loop and is
  // over after this second, while the looping child goes on emitting.
  confetti.Simulate(1);
  EXPECT_FALSE(confetti.playing());
  EXPECT_TRUE(sparks.emitting());
  // Stopping the parent also ends the child's emission; the simulated second then lets the sparks
  // already in the air die out.
  confetti.Stop();
  confetti.Simulate(1);
  EXPECT_FALSE(sparks.playing());
}

}  // namespace
