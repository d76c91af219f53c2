#include "content/painting/bonus.h"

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
/// From the bottom left corner: just beyond the edge, along the foot of the screen, where no part and no
/// colour is tapped.
constexpr Vec2 kStart{-110, 6};
constexpr float kHop = 190;
constexpr float kHopRise = 6;
constexpr float kJumpPower = 80;
/// Of the figure, whose feet are at its origin. Its top stays below the middle of the palette's buttons.
constexpr float kCatchRadius = 62;

constexpr Vec2 kOfferSize{150, 150};
constexpr float kOfferFromTop = PaintingScene::kTopBarHeight + 150;

void AddCharacter(const PaintingScene& stage) {
  // Over the controls, which it hops past.
  Node& lane = Place(Group(stage.canvas, "Bonus Lane"), kBottomLeft, kStart, {});
  Node& figure = Resize(Group(lane, "Bonus"), {});
  figure.layer = PaintingScene::kInterfaceLayer;
  figure.SetLocalScale(kFigureScale);
  AnimationController& animation = figure.Add<AnimationController>();
  animation.m_SkeletonAnimation = AddCanvasSkeleton(figure, "skeletons/bonus");
  CircleCollider& catcher = figure.Add<CircleCollider>();
  catcher.radius = kCatchRadius;
  catcher.offset = {0, kCatchRadius * 1.1f};

  BoosterBonus& bonus = figure.Add<BoosterBonus>();
  bonus.m_AnimationController = animation;
  bonus.m_Buttons = stage.buttons;
  bonus.m_HopLength = kHop * kInterfaceWorldPerUnit;
  bonus.m_HopHeight = kHopRise * kInterfaceWorldPerUnit;
  bonus.m_JumpPower = kJumpPower * kInterfaceWorldPerUnit;
}

Node& Kind(Image& face, std::string_view art) {
  return Hidden(Resize(Picture(face, std::string(art), "boosters/" + std::string(art)), Vec2(96))).node();
}

void AddOffer(const PaintingScene& stage) {
  Node& shown = Place(Group(stage.in_game, "Offer Shown"), kTopRight,
                      {-kMargin - kOfferSize.x / 2, -kOfferFromTop}, {});
  Node& hidden = Place(Group(stage.in_game, "Offer Hidden"), kTopRight, {kOfferSize.x, -kOfferFromTop}, {});

  Image& face = Place(Picture(stage.in_game, "Offer", "ui/circle", kPaper), kTopRight,
                      {kOfferSize.x, -kOfferFromTop}, kOfferSize);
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
