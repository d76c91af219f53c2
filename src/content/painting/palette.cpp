/*
 * Builds the strip of colours at the bottom of the screen and the template for the buttons in it.
 * AddPalette makes a row that scrolls sideways, and hands it to a UIController on the logic node
 * together with the in-game and finish nodes and two particle pools. BuildColorButton makes one
 * button as a stack of discs and connects its parts to a ColorButton and a ButtonHandler. The row
 * starts empty and the whole strip hidden.
 */
#include "content/painting/palette.h"

#include "content/widgets.h"
#include "game/hud/ui_controller.h"

namespace content {

using namespace theme;
using namespace Tintaro;

namespace {

constexpr Vec2 kSlotSize{128, PaintingScene::kPaletteHeight};
// Of a button at scale 1; it is shown smaller.
constexpr float kFocusSide = 198;
// The ring is what shows of this disc around the face: (178 - 142) / 2 = 18 units, less the rim.
constexpr float kRingSide = 178;
constexpr float kFaceSide = 142;
constexpr float kNumberFont = 66;

// The sizes and speeds of these two are in units of `ColorButton::ParticlesSize`.
void BuildSplash(Node& node) {
  ParticleSystem& drops = node.Add<ParticleSystem>();
  drops.sprite = LoadSprite("particles/dot");
  drops.duration = ColorButton::ShakeDuration;
  drops.bursts = {{.count = 14}};
  // The drops live exactly as long as the button shakes.
  drops.lifetime = ColorButton::ShakeDuration;
  drops.speed = {17, 24};
  drops.drag = 6;
  drops.size = {0.5f, 0.85f};
  drops.end_scale = 0.6f;
  node.Add<ParticleGraphic>();
}

void BuildStarBurst(Node& node) {
  ParticleSystem& stars = node.Add<ParticleSystem>();
  stars.sprite = LoadSprite("particles/star");
  stars.bursts = {{.count = 16}};
  stars.colors = {kSun, kCoral, kTeal, kPink, kBlue};
  stars.lifetime = {0.55f, 0.8f};
  stars.direction = {20, 160};
  stars.speed = {7, 15};
  stars.gravity = {0, -20};
  stars.size = {0.6f, 1.1f};
  stars.spin = {-300, 300};
  node.Add<ParticleGraphic>();
}

ParticlesPool& AddPool(Node& parent, std::string name, Template::Builder particle) {
  ParticlesPool& pool = parent.AddChild(std::move(name)).Add<ParticlesPool>();
  // The pool keeps the builder, not a finished node, and can make particles from it when it needs
  // them.
  pool.particleTemplate = std::move(particle);
  pool.useParticleRenderer = true;
  return pool;
}

Image& Disc(Node& button, std::string name, std::string_view sprite, Color color, float side) {
  return Resize(Picture(button, std::move(name), sprite, color), Vec2(side));
}

}  // namespace

void BuildColorButton(Node& root) {
  // The root keeps the full slot size and a clear image, so the area that takes a touch is larger
  // than the face.
  Resize(root, kSlotSize).Add<Image>().color = kClear;
  root.Add<Button>();

  // Everything visible hangs on the face. Scaling it leaves the slot alone, so the row doesn't
  // shift when a button grows or shrinks.
  Node& face = Resize(Group(root, "Face"), Vec2(kFocusSide));
  face.SetLocalScale(ColorButton::NoCurrentColorScale);
  ColorButton& button = root.Add<ColorButton>();
  button._buttonColorRoot = face;
  // The discs are drawn in the order they are added, from the widest to the narrowest. Swapping
  // two of them would bury the smaller one.
  button._focusImage = Hidden(Disc(face, "Focus", "ui/circle", kViolet, kFocusSide));
  Disc(face, "Track", "ui/circle", kTrack, kRingSide);
  // The same size as the track, so the filled part covers it and the rest of the track stays
  // visible.
  button._progressImage = Disc(face, "Progress", "ui/circle", kLeaf, kRingSide);
  button._progressImage->type = Image::Type::Filled;
  Disc(face, "Rim", "ui/circle", kWhite, kFaceSide + kLip);
  button._baseImage = Disc(face, "Base", "ui/circle", kWhite, kFaceSide);
  button._colorsHolder = Group(face, "Stripes");
  Label(face, "Number", "", kNumberFont).wrap = false;
  // The face holds all that the button draws, so that the buttons scrolled off the screen cost nothing.
  face.Add<Bounded>();

  ButtonHandler& handler = root.Add<ButtonHandler>();
  handler._buttonCanvas = root.Add<Canvas>();
  handler._colorButton = button;
}

Node& AddPalette(const PaintingScene& stage) {
  Node& view = Dock(Group(stage.in_game, "Palette"), kBottom, PaintingScene::kPaletteHeight,
                    PaintingScene::kBannerRoom);
  // The tray goes 104 + 200 = 304 units below the strip, which puts paper behind the banner's room
  // and past the screen's edge.
  Sheet(Stretch(Group(view, "Tray"),
                Padding{.bottom = -PaintingScene::kBannerRoom - PaintingScene::kTrayOverhang}),
        "ui/card");

  // Docked with a width of 0: the fitter below takes the width from the buttons, so the row grows
  // as they are added.
  HorizontalLayoutGroup& colours = Dock(Row(view, "Colours", 0), kLeft, 0);
  colours.padding = {.left = kGap, .right = kGap};
  colours.node().Add<ContentSizeFitter>().horizontal = ContentSizeFitter::Fit::PreferredSize;

  ScrollRect& scroll = view.Add<ScrollRect>();
  scroll.content = colours.node().rect();
  scroll.vertical = false;

  UIController& controller = stage.logic.Add<UIController>();
  // Only the view is hidden. The controller sits on the logic node, so it stays active and can
  // show the strip later.
  controller.m_ScrollView = Hidden(view);
  controller.m_Content = colours.node();
  controller.m_InGameUiPanel = stage.in_game;
  controller.m_WinPanel = stage.finish;
  controller.m_paintingParticlesPool = AddPool(stage.logic, "Splashes", &BuildSplash);
  controller.m_destroyParticlesPool = AddPool(stage.logic, "Star Bursts", &BuildStarBurst);
  return colours.node();
}

}  // namespace content
