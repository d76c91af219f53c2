#include "content/rate_me/rate_me_dialogue.h"

#include <cmath>
#include <numbers>

#include "content/widgets.h"
#include "integrations/rate_me/panel_scripts.h"
#include "integrations/rate_me/rate_me_animation.h"
#include "platform/motion/skeleton_views.h"

namespace content {

using namespace theme;
using namespace RateMePlugin;

namespace {

/// Above the tutorial's finger, and below the framework's own overlays.
constexpr int kSortingOrder = 31000;
/// The panel dims itself only a little; with this over it, it ends as dark as any other dialogue's scrim.
constexpr Color kVeil = kScrim.WithAlpha(0.55f);
constexpr float kPopInSeconds = 0.3f;
constexpr float kPoppedOutScale = 0.7f;

constexpr Vec2 kCardSize{640, 560};
/// With the character on top of the card, the two together are about in the middle of the screen.
constexpr float kCardDrop = 130;
constexpr float kCharacterScale = 1.15f;
/// How far her feet reach behind the card's edge.
constexpr float kCharacterSink = 14;
constexpr float kCharacterHeight = 320 * kCharacterScale;

constexpr int kStarCount = 5;
constexpr int kFewestPositiveStars = 4;
constexpr float kStarSide = 108;
constexpr float kStarPitch = 114;
constexpr float kWaveSeconds = 2.4f;
/// Of the wave's time: one star's hop, and the wait from one star to the next.
constexpr float kHopShare = 0.2f;
constexpr float kHopStagger = 0.06f;
constexpr float kHopHeight = 16;

constexpr Vec2 kRateButtonSize{360, 112};
constexpr float kHeartBeatSeconds = 0.8f;
constexpr float kHeartBeatGrowth = 0.2f;

/// Rises from 0 to 1 and falls back while `t` goes from 0 to 1.
float Arch(float t) { return std::sin(Clamp01(t) * std::numbers::pi_v<float>); }

void Localise(Text& label, std::string key) {
  label.node().Add<TextScript>().localizationKey = std::move(key);
}

Animator& RealTimeAnimator(Node& node) {
  Animator& animator = node.Add<Animator>();
  animator.unscaled_time = true;
  return animator;
}

void PopIn(Node& dialogue) {
  const auto pop = [&dialogue](float t) {
    dialogue.SetLocalScale(std::lerp(kPoppedOutScale, 1.0f, Evaluate(Ease::OutBack, t)));
  };
  RealTimeAnimator(dialogue).AddState({.name = "Show", .seconds = kPopInSeconds, .pose = {&dialogue, pop}});
}

/// She waits behind the card until the entrance brings her up.
void AddCharacter(Node& dialogue, RateMeAnimation& entrance) {
  const float rest_height = RateMeAnimation::kCharacterPosition.y;
  Node& stage = Place(Group(dialogue, "Stage"), kTop, {0, -rest_height - kCharacterSink}, {0, 0});
  Place(Picture(stage, "Rays", "ui/rays", kCream.WithAlpha(0.3f)), kCentre, {0, rest_height + 130},
        Vec2(640));
  Node& dorla = Place(Group(stage, "Dorla"), kBottom, {0, rest_height - kCharacterHeight - kGap}, {0, 0});
  dorla.SetLocalScale(kCharacterScale);

  SkeletonAnimation& skeleton = AddCanvasSkeleton(dorla, "skeletons/dorla");
  skeleton.unscaled_time = true;
  skeleton.SetAnimation(0, "idle", true);
  entrance.m_DorlaRectTransform = dorla.rect();
  entrance.character = skeleton;
}

void AddWords(Node& card) {
  Text& question = ShrinkToFit(Label(card, "Question", "", kTitleFont, kViolet));
  Localise(Place(question, kTop, {0, -52}, {460, 64}), RateMeModule::kQuestion);
  Text& request = ShrinkToFit(Label(card, "Request", "", kSmallFont));
  Localise(Place(request, kTop, {0, -128}, {540, 88}), "rateme_request");
}

/// The stars hop one after another.
Animator& StarWave(Node& row) {
  const auto wave = [&row](float t) {
    for (int index = 0; Node & place : row.children()) {
      const float hop = Arch((t - kHopStagger * index++) / kHopShare);
      place.rect().SetAnchoredPosition({place.rect().anchored_position().x, kHopHeight * hop});
    }
  };
  Animator& animator = RealTimeAnimator(row);
  animator.AddState(
      {.name = RateMeStarAnimatorController::kStop, .pose = {&row, [wave](float) { wave(0); }}});
  animator.AddState({.name = RateMeStarAnimatorController::kPlay,
                     .seconds = kWaveSeconds,
                     .pose = {&row, wave},
                     .loop = true});
  return animator;
}

void AddStars(Node& card, RateMeAnimation& entrance) {
  Node& row = Place(Group(card, "Stars"), kTop, {0, -240}, {kStarCount * kStarPitch, kStarSide});
  for (int number = 1; number <= kStarCount; ++number) {
    const Vec2 offset{(number - (kStarCount + 1) / 2.0f) * kStarPitch, 0};
    Node& place = Place(Group(row, std::to_string(number)), kCentre, offset, Vec2(kStarSide));
    Image& star = Stretch(Picture(place, "Star", "stars/full"));
    Clicking(star).node().Add<StarScript>().positive = number >= kFewestPositiveStars;
    entrance.m_Stars.emplace_back(star);
  }
  row.Add<RateMeStarAnimatorController>().anim = StarWave(row);
}

Animator& HeartBeat(Node& heart) {
  const auto beat = [&heart](float t) { heart.SetLocalScale(1 + kHeartBeatGrowth * Arch(2 * t)); };
  Animator& animator = RealTimeAnimator(heart);
  animator.AddState({.name = "Beat", .seconds = kHeartBeatSeconds, .pose = {&heart, beat}, .loop = true});
  return animator;
}

/// The entrance turns the button's own image white, so its colour is on a face that lies over that.
void AddRateButton(Node& card, RateMeAnimation& entrance) {
  Node& place = Place(Group(card, "Send"), kBottom, {0, kLargeGap + 2 * kLip}, kRateButtonSize);
  Image& base = Stretch(Picture(place, "Rate", "ui/button"));
  Image& face = Stretch(Picture(base, "Face", "ui/button", kLeaf));
  Image& heart = Place(Picture(face, "Heart", "icons/heart"), kCentre, {-118, kLip / 2}, Vec2(56));
  Text& label = ShrinkToFit(Label(face, "Label", "", kButtonFont, kWhite));
  Localise(Stretch(label, {96, kGap, kSmallGap, kSmallGap + kLip}), "rateme_button");

  Clicking(base).target_graphic = face;
  base.node().Add<RateButtonScript>().animator = HeartBeat(heart.node());
  entrance.m_RateButton = base;
}

void AddCloseButton(Node& card) {
  Button& close = RoundButton(card, "Close", "icons/close", kCoral, kTouchSize);
  Place(close, kTopRight, {kSmallGap, kLargeGap}).node().Add<CloseButton>();
}

}  // namespace

void BuildRateMeCanvas(Node& root) {
  root.rect().SetSizeDelta(kReferenceScreen);
  root.Add<Canvas>().sorting_order = kSortingOrder;
  root.Add<CanvasScaler>().reference_resolution = kReferenceScreen;
  root.Add<GraphicRaycaster>();

  Image& background = Scrim(root, "Panel");
  background.node().Add<PanelScript>();
  Plate(background, "Veil", kVeil);

  Node& dialogue = Place(Group(background, "Dialogue"), kCentre, {0, -kCardDrop}, kCardSize);
  auto& entrance = dialogue.Add<RateMeAnimation>();
  PopIn(dialogue);
  AddCharacter(dialogue, entrance);
  Node& card = Panel(dialogue, "Card", kCardSize);
  AddWords(card);
  AddStars(card, entrance);
  AddRateButton(card, entrance);
  AddCloseButton(card);
}

void BuildRateMeScene(Scene& scene) {
  MainCamera(scene, kSky);
  Backdrop(ScreenCanvas(scene, "Canvas"), kSky, kBlue);
  BuildRateMeCanvas(scene.AddRoot("RateMeCanvas"));
}

}  // namespace content
