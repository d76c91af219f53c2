#include "content/painting/bonus.h"

#include "content/painting/effects.h"
#include "content/widgets.h"
#include "game/hud/booster_bonus.h"
#include "game/hud/rewarded_button_in_static.h"
#include "platform/motion/skeleton_views.h"

namespace content {

using namespace theme;
using namespace Tintaro;

namespace {

/// World units of the interface for one canvas unit, on a screen of the reference's shape.
constexpr float kInterfaceWorldPerUnit = 2 * PaintingScene::kInterfaceOrthoSize / kReferenceScreen.y;

// In canvas units.
constexpr float kFigureScale = 0.9f;
/// How far beyond each side of the screen the character rests and lands last, so that he comes and goes out
/// of sight.
constexpr float kOffScreen = 110;
constexpr float kHopRise = 6;
constexpr float kJumpPower = 80;
/// Of the figure, whose feet are at its origin.
constexpr float kCatchRadius = 62;
/// Of the room between the palette and the top bar, which the picture fills at home: how high his feet are,
/// so that he hops across the foot of the picture on any screen, clear of the controls.
constexpr float kLaneHeight = 0.12f;

constexpr Vec2 kOfferSize{150, 150};
constexpr float kOfferFromTop = PaintingScene::kTopBarHeight + 150;
/// Where it waits, from the right edge: far enough out that neither its ring nor its badge peeps in.
constexpr float kOfferHiddenX = kOfferSize.x + 40;

Node& AddLane(const PaintingScene& stage) {
  Node& room = Stretch(Group(stage.in_game, "Picture Room"),
                       Padding{.top = PaintingScene::kTopBarHeight,
                               .bottom = PaintingScene::kBannerRoom + PaintingScene::kPaletteHeight});
  Node& lane = Group(room, "Bonus Lane");
  lane.rect().SetAnchors({0, kLaneHeight}, {1, kLaneHeight});
  lane.rect().SetSizeDelta({});
  return lane;
}

ParticleSystem& AddCatchSparkles(Node& lane) {
  return Pop(lane, "Caught",
             {.sprite = "particles/sparkle",
              .colors = {kSun, kWhite, kPink, kTeal},
              .count = 30,
              .speed = {280, 600},
              .size = {26, 46},
              .end_scale = 0.3f});
}

void AddCharacter(const PaintingScene& stage) {
  Node& lane = AddLane(stage);
  Node& figure = Place(Group(lane, "Bonus"), kLeft, {-kOffScreen, 0}, {});
  figure.layer = PaintingScene::kInterfaceLayer;
  figure.SetLocalScale(kFigureScale);
  AnimationController& animation = figure.Add<AnimationController>();
  animation.m_SkeletonAnimation = AddCanvasSkeleton(figure, "skeletons/bonus");
  CircleCollider& catcher = figure.Add<CircleCollider>();
  catcher.radius = kCatchRadius;
  catcher.offset = {0, kCatchRadius * 1.1f};
  // Takes the tap that catches him, so that it does not paint the part behind him as well.
  Image& shield = Resize(Group(figure, "Catch"), Vec2(2 * kCatchRadius)).Add<Image>();
  shield.color = kClear;
  shield.node().rect().SetAnchoredPosition(catcher.offset);

  BoosterBonus& bonus = figure.Add<BoosterBonus>();
  bonus.m_AnimationController = animation;
  bonus.m_Buttons = stage.buttons;
  bonus.m_LaneEnd = Place(Group(lane, "Lane End"), kRight, {kOffScreen, kHopRise}, {});
  bonus.m_CatchParticle = AddCatchSparkles(lane);
  bonus.m_JumpPower = kJumpPower * kInterfaceWorldPerUnit;
}

Node& Kind(Image& face, std::string_view art) {
  return Hidden(Resize(Picture(face, std::string(art), "boosters/" + std::string(art)), Vec2(96))).node();
}

void AddOffer(const PaintingScene& stage) {
  Node& shown = Place(Group(stage.in_game, "Offer Shown"), kTopRight,
                      {-kMargin - kOfferSize.x / 2, -kOfferFromTop}, {});
  Node& hidden = Place(Group(stage.in_game, "Offer Hidden"), kTopRight, {kOfferHiddenX, -kOfferFromTop}, {});

  Image& face = Place(Picture(stage.in_game, "Offer", "ui/circle", kPaper), kTopRight,
                      {kOfferHiddenX, -kOfferFromTop}, kOfferSize);
  Image& ring = Stretch(Picture(face, "Time", "ui/ring", kTeal), -6);
  ring.type = Image::Type::Filled;
  RewardedButtonInStatic& offer = face.node().Add<RewardedButtonInStatic>();
  offer.m_Indicator = ring;
  offer.m_BombSprite = Kind(face, "bomb");
  offer.m_BrushSprite = Kind(face, "brush");
  offer.m_BucketSprite = Kind(face, "bucket");
  offer.m_LampSprite = Kind(face, "lamp");
  Image& badge = Place(Picture(face, "Video", "ui/circle", kCoral), kBottomRight, {6, -6}, Vec2(58));
  Resize(Picture(badge, "Icon", "icons/video", kWhite), Vec2(34));
  offer.m_StartPos = hidden;
  offer.m_EndPos = shown;
  Clicking(face).on_click += {&offer, &RewardedButtonInStatic::Action};
}

}  // namespace

void AddBonus(const PaintingScene& stage) {
  AddCharacter(stage);
  AddOffer(stage);
}

}  // namespace content
