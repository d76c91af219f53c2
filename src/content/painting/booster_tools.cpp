/*
 * Builds the brush and the bomb and hands them to the BoostersController that it adds to the logic
 * node. Each tool has a trigger collider in the picture's world, which meets only the shape layer.
 * The brush's figure hangs on that same world node, while the bomb is drawn on the interface
 * canvas and so needs both cameras. The ring for the brush's time sits on a button of the top bar,
 * which therefore has to exist first.
 */
#include "content/painting/booster_tools.h"

#include "content/painting/effects.h"
#include "content/widgets.h"
#include "game/boosters/bomb_controller.h"
#include "game/boosters/boosters_controller.h"
#include "game/boosters/brush_controller.h"
#include "game/picture/layers.h"
#include "platform/graphics/sorting_layers.h"
#include "platform/motion/skeleton_views.h"
#include "platform/ui/particle_graphic.h"

namespace content {

using namespace theme;
using namespace Tintaro;

namespace {

constexpr float kWorldPerUnit = PaintingScene::kWorldPerCanvasUnit;

// In canvas units, at home.
constexpr float kBristlesRadius = 26;
constexpr float kBrushSize = 0.8f;
/// From the tip of the bristles to the middle of the figure.
constexpr Vec2 kBrushTipOffset{-62, 78};
constexpr float kBlastRadius = 120;
constexpr float kBombScale = 0.8f;
// 2 * 120 + 36 = 276, so the ring reaches 18 units beyond the blast on every side.
constexpr float kFuseRingSide = 2 * kBlastRadius + 36;
constexpr Vec2 kFlameAt{52, 58};
/// How far the brush's time reaches out of its button.
constexpr float kBrushIndicatorWidth = 9;
constexpr std::string_view kToolsLayer = "Tools";

Node& AddWorldTool(Scene& scene, std::string name, float radius) {
  Node& tool = scene.AddRoot(std::move(name));
  CircleCollider& bristles = tool.Add<CircleCollider>();
  // The radius comes in canvas units and the collider wants world units: 26 * 0.45 / 680 is about
  // 0.017.
  bristles.radius = radius * kWorldPerUnit;
  bristles.is_trigger = true;
  bristles.layer_mask = 1u << kShapeLayer;
  return tool;
}

BrushController& AddBrush(const PaintingScene& stage) {
  Node& brush = AddWorldTool(stage.scene, "Brush", kBristlesRadius);
  Node& figure = brush.AddChild("Figure");
  figure.SetLocalScale(kWorldPerUnit * kBrushSize);
  // Shifts the figure rather than the collider, so that the tip of the bristles lies on the node's
  // origin, where the collider is. The offset isn't multiplied by kBrushSize, so a new size needs
  // a new offset.
  figure.SetLocalPosition(Vec3(kBrushTipOffset * kWorldPerUnit, 0));
  SkeletonAnimation& skeleton = AddWorldSkeleton(figure, "skeletons/brush");
  skeleton.SetAnimation(0, "Paint", true);
  // Above the picture and its numbers.
  SortingLayers::Add(kToolsLayer);
  // The layer has to be registered before it is named here.
  figure.Get<SkeletonRenderer>()->SetSortingLayerName(kToolsLayer);

  BrushController& controller = brush.Add<BrushController>();
  controller.m_TransformParent = brush;
  brush.SetActive(false);
  return controller;
}

/// Around the brush's button, which is clear of the picture on any screen.
Image& AddBrushIndicator(const PaintingScene& stage) {
  // The button is found by its path, so renaming a node on the way, or building the tools before
  // the top bar, ends in the exception below.
  const Ref<Node> button = stage.in_game.Find("Top Bar/Boosters/Brush");
  if (!button) throw std::logic_error("The brush's time needs the brush's button");
  const float side = button->rect().rect().width() + 2 * kBrushIndicatorWidth;
  Image& ring = Place(Picture(*button, "Brush Time", "ui/ring", kTeal), kCentre, {0, kLip / 2}, Vec2(side));
  // A filled image can show a part of the ring, which lets the remaining time be drawn as an arc.
  ring.type = Image::Type::Filled;
  // Above the face, below the icon and the counter.
  ring.node().SetAsFirstSibling();
  return Hidden(ring);
}

ParticleSystem& AddSparks(Node& parent) {
  // The sparks hang on the view, which isn't scaled, so the offset is scaled by hand to match the
  // figure: 52 * 0.8 = 41.6 across and 58 * 0.8 = 46.4 up.
  Node& node = Place(Group(parent, "Fire"), kCentre, kFlameAt * kBombScale, {});
  ParticleSystem& sparks = node.Add<ParticleSystem>();
  sparks.sprite = LoadSprite("particles/sparkle");
  sparks.colors = {kSun, kOrange, kCoral};
  sparks.loop = true;
  sparks.rate_per_second = 28;
  sparks.direction = {30, 150};
  sparks.speed = {60, 160};
  sparks.gravity = {0, -200};
  sparks.lifetime = {0.3f, 0.6f};
  sparks.size = {10, 22};
  sparks.spin = {-300, 300};
  node.Add<ParticleGraphic>();
  return sparks;
}

ParticleSystem& AddBlast(Node& parent) {
  return Pop(parent, "Blast",
             {.sprite = "particles/star",
              .colors = {kSun, kCoral, kTeal, kPink, kBlue, kViolet},
              .count = 36,
              .speed = {260, 620},
              .size = {22, 44},
              .lifetime = {0.6f, 1},
              .spin = 400,
              .end_scale = 0.4f});
}

BombController& AddBomb(const PaintingScene& stage) {
  Node& bomb = AddWorldTool(stage.scene, "Bomb", kBlastRadius);
  BombController& controller = bomb.Add<BombController>();
  controller.m_ZIndex = BrushController::kDepth;
  controller.m_BombViewRenderCamera = stage.interface_camera;
  controller.m_BombColliderCamera = stage.picture_camera;

  Node& view = Resize(Group(stage.effects, "Bomb"), {});
  Node& glow =
      Resize(Picture(view, "Glow", "particles/glow", kSun.WithAlpha(0.6f)), Vec2(kFuseRingSide)).node();
  // As wide as the blast, 240 units, so at home the aim shows what the collider of radius 120
  // covers.
  Node& cross =
      Resize(Picture(view, "Aim", "ui/crosshair", kWhite.WithAlpha(0.85f)), Vec2(2 * kBlastRadius)).node();
  Image& fuse = Resize(Picture(view, "Fuse", "ui/ring", kCoral), Vec2(kFuseRingSide));
  fuse.type = Image::Type::Filled;
  Node& figure = Resize(Group(view, "Figure"), {});
  figure.SetLocalScale(kBombScale);
  controller.m_AnimationController = figure.Add<AnimationController>();
  controller.m_AnimationController->m_SkeletonAnimation = AddCanvasSkeleton(figure, "skeletons/bomb");
  controller.m_FireParticle = AddSparks(view);
  // The blast is a sibling of the view and not its child, so it can go on playing after the view
  // is hidden.
  controller.m_ExplodeParticle = AddBlast(stage.effects);

  // The aim, the fuse and the glow are hidden on their own as well as through the view. Showing
  // the view therefore brings up only the figure and the sparks; the other three have to be
  // switched on separately.
  controller.m_BombViewRect = Hidden(view);
  controller.m_CrosshairImage = Hidden(cross);
  controller.m_Fill = Hidden(fuse);
  controller.m_BombButton = Hidden(glow);
  bomb.SetActive(false);
  return controller;
}

}  // namespace

void AddBoosterTools(const PaintingScene& stage) {
  BoostersController& boosters = stage.logic.Add<BoostersController>();
  boosters.m_BrushCollider = AddBrush(stage).node();
  boosters.m_IndicatorBrush = AddBrushIndicator(stage);
  boosters.m_BombCollider = AddBomb(stage).node();
}

}  // namespace content
