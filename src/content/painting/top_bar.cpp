/*
 * Assembles the strip along the top of the painting screen and wires its widgets to the stage's
 * BasicUIButtons. Presses travel to that object through on_click, or through RewardedButton for
 * the lamp, and in return it is given references to the counters, the lamp and the rescale node.
 * The order in AddTopBar matters: the idle hints take the lamp and the rescale node from
 * BasicUIButtons, so both must be stored there first.
 */
#include "content/painting/top_bar.h"

#include "content/widgets.h"
#include "game/hud/basic_ui_buttons.h"
#include "game/hud/idle_hints.h"

namespace content {

using namespace theme;
using namespace Tintaro;

namespace {

constexpr float kBoosterSide = 102;
constexpr float kBoosterArtSide = 80;
constexpr float kCornerMargin = 16;
constexpr Vec2 kBadgeSize{54, 42};
// Pushes the badge 8 units past the button's right edge and 10 below its bottom edge.
constexpr Vec2 kBadgeOffset{8, -10};
constexpr float kBadgeFont = 26;
/// Clear of the tallest notch.
constexpr float kPanelStartY = 280;

/// Returns the button; its counter is the one text below it.
Button& BoosterButton(Part row, std::string name, std::string_view art, Color color) {
  Button& button = RoundButton(row, std::move(name), art, color, kBoosterSide);
  // RoundButton makes the icon 0.55 of the width, here about 56 units; booster art is enlarged to
  // 80. The lookup depends on the child's name, "Icon".
  Resize(*button.node().Find("Icon"), Vec2(kBoosterArtSide));
  Image& badge =
      Place(Picture(button, "Badge", "ui/pill", kVioletShade), kBottomRight, kBadgeOffset, kBadgeSize);
  // Scales the pill's borders to the badge's height: a sprite 84 units high would give 42 / 84 =
  // 0.5.
  badge.detail_scale = kBadgeSize.y / badge.sprite->size().y;
  Label(badge, "Count", "", kBadgeFont, kWhite).wrap = false;
  return button;
}

Ref<Text> CounterOf(Button& button) { return button.node().GetInChildren<Text>(); }

void AddBoosters(const PaintingScene& stage, Node& bar) {
  BasicUIButtons& buttons = stage.buttons;
  Node& row = Row(bar, "Boosters", kSmallGap).node();
  row.Add<BoosterPanel>().m_StartValue = kPanelStartY;

  const auto add = [&](std::string name, std::string_view art, Color color, void (BasicUIButtons::*press)()) {
    Button& button = BoosterButton(row, std::move(name), art, color);
    button.on_click += {&buttons, press};
    // A tutorial starts without these three boosters. The lamp is not made by this lambda, so it
    // stays.
    button.node().SetActive(!stage.is_tutorial);
    return CounterOf(button);
  };
  buttons.m_BucketText = add("Bucket", "boosters/bucket", kSky, &BasicUIButtons::BucketButton);
  buttons.m_BrushText = add("Brush", "boosters/brush", kSky, &BasicUIButtons::BrushButton);
  buttons.m_BombText = add("Bomb", "boosters/bomb", kSky, &BasicUIButtons::BombButton);

  Button& lamp = BoosterButton(row, "Lamp", "boosters/lamp", kSky);
  lamp.node().Add<RewardedButton>().m_Controller = buttons;
  buttons.m_TooltipButton = lamp.node();
  buttons.m_TextTooltip = CounterOf(lamp);
}

Node& AddRescaleButton(Node& bar, BasicUIButtons& buttons) {
  Node& corner = Place(Group(bar, "Corner"), kRight, {-kCornerMargin, 0}, Vec2(kTouchSize));
  // The idle hint keeps this node at a small scale, which the button within it undoes.
  Node& pulsing = Group(corner, "Rescale");
  pulsing.SetLocalScale(YoyoGameButtonInactive::kRescaleRestingScale);
  Button& button = RoundButton(pulsing, "Whole Picture", "icons/fit", kViolet, kTouchSize);
  // Were the resting scale 0.8, this would be 1.25, and the button would rest at a net scale of 1.
  button.node().SetLocalScale(1 / YoyoGameButtonInactive::kRescaleRestingScale);
  button.on_click += {&buttons, &BasicUIButtons::ReScale};
  // The outer, pulsing node is returned, not the button, so that hiding and scaling act on both.
  return Hidden(pulsing);
}

}  // namespace

void AddTopBar(const PaintingScene& stage, Action<> leave) {
  constexpr float kHeight = PaintingScene::kTopBarHeight;
  // Pinned by its middle, to which the booster buttons slide.
  Node& bar = Dock(Group(stage.in_game, "Top Bar"), kTop, kHeight, kHeight / 2);
  bar.rect().SetPivot(kCentre);
  Sheet(Stretch(Group(bar, "Tray"), Padding{.top = -PaintingScene::kTrayOverhang}), "ui/card");
  Place(RoundButton(bar, "Back", "icons/back", kViolet, kTouchSize), kLeft, {kCornerMargin, 0}).on_click +=
      std::move(leave);
  AddBoosters(stage, bar);
  stage.buttons.m_RescaleButton = AddRescaleButton(bar, stage.buttons);

  // Added after the buttons and the picture's controller, since it reads what they make of the events that it
  // hears.
  auto& hints = stage.logic.Add<YoyoGameButtonInactive>();
  hints.m_LampButton = stage.buttons.m_TooltipButton;
  hints.m_RescaleButton = stage.buttons.m_RescaleButton;
}

}  // namespace content
