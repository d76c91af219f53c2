/*
 * Builds the gift in the menu: its box and countdown, the stage where it opens, and the panel at
 * the right with a place for each booster. GiftController gets references to the parts and takes
 * the tap on the box. The animator's states start the skeleton's animations, and two of them also
 * drive GiftStaging, which carries the box to the stage and dims the menu. AddGift works in a
 * fixed order, since AddBox and AddStates use the animator and the staging that it makes first.
 */
#include "content/menu/gift.h"

#include "content/menu/decoration.h"
#include "menu/gift_controller.h"
#include "platform/motion/ease.h"
#include "platform/motion/skeleton_views.h"

namespace content {

using namespace theme;
using Tintaro::GiftController;

namespace {

/// Where the box opens, from the middle of the screen. The panel takes the room to its right.
constexpr Vec2 kStage{-50, -170};
// The figure in the box keeps this scale, so on the stage the box is scaled by 2.3 / 0.7, about
// 3.29, to bring the figure to 2.3.
constexpr float kWaitingScale = 0.7f;
constexpr float kOpenScale = 2.3f;
/// The share of the opening animation in which the box flies to the stage.
constexpr float kFlightShare = 0.4f;
/// From the start of the particles to the pop of the lid.
constexpr float kLidPopSeconds = 0.75f;

constexpr float kBoosterSize = 116;
constexpr float kBoosterPitch = 136;
constexpr float kJumpHeight = 400;
// Room for four boosters: 4 * 136 + 40 = 584 high.
constexpr Vec2 kPanelSize{144, 4 * kBoosterPitch + 40};

/// Keeps the box on its place in the header, or takes it from there to the stage and dims the menu.
class GiftStaging final : public Component {
 public:
  Ref<Node> place, stage, box, timer;
  Ref<CanvasGroup> dimmer;
  /// From 0 in the header to 1 on the stage.
  float flown = 0;

  void Dim(float amount) {
    dimmer->alpha = amount;
    // At 0 the dimmer is switched off and not just clear, so that it is not left lying over the
    // menu.
    dimmer->node().SetActive(amount > 0);
  }

 private:
  void OnLateFrame() override {
    // The countdown lies below the box, which takes the whole place once that has gone.
    const bool counting = timer->active_self();
    // Worked out anew each frame, so the box follows its place when that moves or the countdown
    // goes. With flown at 0 the box sits there, at 0.5 it is halfway, and at 1 it is on the stage.
    const Vec2 home = place->ToWorld(place->rect().rect().At({0.5f, counting ? 0.62f : 0.48f}));
    box->SetPosition(glm::mix(home, Vec2(stage->position()), flown));
    box->SetLocalScale(glm::mix(counting ? 1 : 1.15f, kOpenScale / kWaitingScale, flown));
  }
};

void AddStates(Animator& animator, SkeletonAnimation& skeleton, GiftStaging& staging) {
  const auto play = [&](const std::string& name, Action<float> pose) {
    // The state lasts as long as the skeleton's animation of the same name, so that pose and
    // animation end together. The skeleton must have that animation, since the result is used
    // without a check.
    animator.AddState(
        {.name = name,
         .seconds = skeleton.data()->FindAnimation(name)->duration,
         .pose = std::move(pose),
         .on_enter = {&skeleton, [&skeleton, name] { skeleton.SetAnimation(0, name, false); }}});
  };
  animator.AddSkeletonState(skeleton, "Idle", true);
  animator.AddSkeletonState(skeleton, "Wait", true);
  play("Open", {&staging, [&staging](float t) {
                  // The flight takes the first 0.4 of the state: at t = 0.2 the box is halfway,
                  // and from 0.4 on it stays on the stage while the animation goes on.
                  staging.flown = Evaluate(Ease::InOutCubic, std::min(t / kFlightShare, 1.0f));
                  staging.Dim(staging.flown);
                }});
  // At t = 0.5 the dimming is still 1 - 0.125 = 0.875. At the end it reaches 0, and Dim switches
  // the dimmer off.
  play("Close", {&staging, [&staging](float t) { staging.Dim(1 - Evaluate(Ease::InCubic, t)); }});
}

Node& AddBox(Node& layer, GiftController& gift, GiftStaging& staging) {
  Image& box = Resize(Plate(layer, "Box", kClear), Vec2(120));
  Image& glow = Resize(Picture(box, "Glow", "particles/glow", kClear), Vec2(150));
  Node& figure = Resize(Group(box, "Figure"), {});
  figure.SetLocalScale(kWaitingScale);
  // The animator must be set by now. The graphic fetched below is there only after this call has
  // put the skeleton on the figure.
  AddStates(*gift.m_GiftAnimator, AddCanvasSkeleton(figure, "skeletons/gift"), staging);
  const Ref<Graphic> look = figure.Get<SkeletonGraphic>();
  look->color = Color::Hex(0xDDD8EA);
  gift.m_ElementsOfGift = {glow, look};

  Button& button = Tappable(box);
  // The box takes no taps until this is turned on.
  button.interactable = false;
  button.on_click += {&gift, &GiftController::TakeGift};
  gift.m_GiftButton = button;
  return box.node();
}

Node& AddPanel(Node& canvas) {
  constexpr float kFromEdge = 8;
  // The rail cancels out kPanelShownX. When the panel stands at that x, its middle is 8 + 72 = 80
  // from the canvas's right edge, and its side 8.
  const Vec2 origin = {-kFromEdge - kPanelSize.x / 2 - GiftController::kPanelShownX, 0};

  Node& rail = Place(Group(canvas, "GiftRail"), kRight, origin, {});
  // The panel is itself the sheet, because the boosters come to lie behind all its children.
  return Place(Picture(rail, "Panel", "ui/panel", kPaper), kCentre, {GiftController::kPanelHiddenX, 0},
               kPanelSize)
      .node();
}

// The controller's fields for one booster, by reference, so that AddBooster can fill them without
// knowing which booster it is.
struct BoosterFields {
  Ref<Image>& image;
  Ref<Node>& jump_point;
  Ref<Node>& place;
  Ref<Node>& counter;
};

void AddBooster(Node& stage, Node& panel, int index, const std::string& name, const BoosterFields& fields) {
  const std::string sprite = "boosters/" + name;
  // Indexes 0 to 3 become -1.5, -0.5, 0.5 and 1.5, evenly spread about the middle.
  const float from_middle = index - 1.5f;
  // The outer two jump to 330 and the inner two to 400, which makes an arch.
  const float arch = std::abs(from_middle) > 1 ? -70 : 0;

  fields.image =
      Hidden(Place(Picture(stage, name, sprite), kCentre, {from_middle * 30, 70}, Vec2(kBoosterSize)));
  fields.jump_point =
      Place(Group(stage, "JumpPoint"), kCentre, {from_middle * (kBoosterSize + 8), kJumpHeight + arch}, {});

  Image& place = Picture(panel, name + "_place", sprite, kWhite.WithAlpha(0.3f));
  // The minus puts index 0 at the top of the panel, 204 above kLip, and index 3 at the bottom, 204
  // below it.
  fields.place = Place(place, kCentre, {0, kLip - from_middle * kBoosterPitch}, Vec2(kBoosterSize)).node();
  Image& counter = Place(Picture(place, "Counter", "ui/pill", kViolet), kCentre, {28, -44}, {60, 42});
  counter.detail_scale = 0.65f;
  Label(counter, "Count", "", kSmallFont, kWhite);
  fields.counter = counter.node();
}

}  // namespace

void AddGift(Node& canvas, Node& place) {
  Node& layer = Group(canvas, "Gift");
  auto& gift = layer.Add<GiftController>();
  auto& staging = layer.Add<GiftStaging>();
  gift.m_GiftAnimator = layer.Add<Animator>();
  gift.m_TimerText = Dock(Label(place, "Timer", "", 23), kBottom, 30);
  gift.m_TimerText->wrap = false;

  // Made before the box, so that it lies behind it.
  Image& dimmer = Hidden(Scrim(layer, "Dimmer"));
  // The rays hang on the dimmer, so they fade along with it.
  Place(Rays(dimmer, 860, kSun), kCentre, kStage);
  staging.dimmer = dimmer.node().Add<CanvasGroup>();
  staging.place = place;
  staging.timer = gift.m_TimerText->node();
  staging.box = AddBox(layer, gift, staging);

  // Added after the box, so that the bursts and boosters on it are drawn over the box.
  Node& stage = Place(Group(layer, "Stage"), kCentre, kStage, {});
  staging.stage = stage;
  gift.m_ParticleSystem = {Burst(stage, "Confetti", "particles/confetti", 60, kLidPopSeconds),
                           Burst(stage, "Stars", "particles/star", 20, kLidPopSeconds)};

  Node& panel = AddPanel(canvas);
  gift.m_MovePanel = panel;
  AddBooster(stage, panel, 0, "brush",
             {gift.m_BrushBooster, gift.m_BrushJumpPoint, gift.m_BrushOnPanel, gift.m_BrushCountText});
  AddBooster(stage, panel, 1, "bucket",
             {gift.m_BucketBooster, gift.m_BucketJumpPoint, gift.m_BucketOnPanel, gift.m_BucketCountText});
  AddBooster(stage, panel, 2, "bomb",
             {gift.m_BombBooster, gift.m_BombJumpPoint, gift.m_BombOnPanel, gift.m_BombCountText});
  AddBooster(stage, panel, 3, "lamp",
             {gift.m_LampBooster, gift.m_LampJumpPoint, gift.m_LampOnPanel, gift.m_LampCountText});
}

}  // namespace content
