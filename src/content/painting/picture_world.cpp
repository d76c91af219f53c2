/*
 * Builds what lies in the picture's world: the main camera with its zoom and bounds, the table,
 * the easel and the probe. AddPictureCamera has to run first, since the table follows that camera.
 * AddEasel then places a node at the sheet's centre and hangs the frame, the highlight, the
 * capture camera and the picture's parent on it, so their positions are relative to that centre.
 * Sizes given in canvas units are turned into world units with a single factor, which keeps all of
 * them in step.
 */
#include "content/painting/picture_world.h"

#include "content/widgets.h"
#include "game/camera/camera_touch_zoom.h"
#include "game/painting/painting_writer.h"
#include "game/painting/point_controller.h"
#include "game/painting/puzzle_controller.h"
#include "game/picture/layers.h"
#include "game/picture/puzzle_handler.h"
#include "game/util/render_camera.h"
#include "game/util/small_helpers.h"
#include "platform/motion/tween.h"

namespace content {

using namespace theme;
using namespace Tintaro;

namespace {

constexpr float kWorldPerUnit = PaintingScene::kWorldPerCanvasUnit;
constexpr Vec2 kSheetSize = PaintingScene::kSheetSize;
// 60 * 0.45 / 680 puts the centre about 0.04 above the origin, where the camera is at home.
constexpr Vec2 kSheetCentre{0, PaintingScene::kSheetLift* kWorldPerUnit};
constexpr Vec2 kArtworkPixels{1000, 1200};
// The thumbnail, the artwork and the sheet all have the proportions 5 to 6. Change one alone and
// the picture no longer fits its frame or its thumbnail.
constexpr Size kThumbnailPixels{400, 480};

// In canvas units, at home.
constexpr float kFrameWidth = 10;
constexpr float kProbeRadius = 18;
constexpr float kStripePeriod = 15;

/// In which the stripes drift on by one of them.
constexpr float kStripeSeconds = 1.6f;

constexpr Color kHighlightGround = Color::Hex(0xEDE7FF);
constexpr Color kHighlightStripe = Color::Hex(0x987DF5);

constexpr std::uint32_t Bit(int layer) { return 1u << layer; }

/// The sizes at which the sheet has the same size in canvas units on every screen.
AspectSettingsController HomeZooms() {
  AspectSettingsController zooms;
  for (int index = 0; const float height_over_width : floatAspectRatio) {
    // The canvas never gets lower than the reference height, and grows on screens that are taller
    // in proportion.
    const float canvas_height = std::max(kReferenceScreen.y, kReferenceScreen.x * height_over_width);
    // An orthographic size is half the visible height: a canvas 1360 units high gives 680 * 0.45 /
    // 680 = 0.45. The index is cast to the enum, so `floatAspectRatio` has to list its ratios in
    // the order of AspectRatio.
    zooms.aspectSettings.push_back({static_cast<AspectRatio>(index++), canvas_height / 2 * kWorldPerUnit});
  }
  return zooms;
}

Node& AddMarker(Scene& scene, std::string name, Vec2 position) {
  Node& marker = scene.AddRoot(std::move(name));
  marker.SetLocalPosition(position);
  return marker;
}

/// It follows the camera, so the table stands still while the sheet moves over it.
void AddTable(Scene& scene, Camera& camera) {
  Node& table = scene.AddRoot("Table");
  Canvas& canvas = table.Add<Canvas>(RenderMode::ScreenSpaceCamera);
  canvas.world_camera = camera;
  // The table is at -2 and the frame at -1, so the sheet lies on the table.
  canvas.sorting_order = -2;
  table.Add<CanvasScaler>().reference_resolution = kReferenceScreen;
  Backdrop(table);
}

void AddFrame(Node& easel) {
  Node& frame = easel.AddChild("Frame");
  frame.Add<Canvas>(RenderMode::WorldSpace).sorting_order = -1;
  frame.SetLocalScale(kWorldPerUnit);
  // 680 + 20 by 816 + 20, that is 700 by 836. The ink is inset by the same 10 units and so covers
  // exactly the sheet.
  frame.rect().SetSizeDelta(PaintingScene::kSheetSizeOnScreen + 2 * kFrameWidth);
  Sheet(frame, "ui/rounded_small", kWhite);
  // The shapes stop just short of each other; close up, paper would glint between them and their outline.
  Image& ink = Hidden(Stretch(Plate(frame, "Ink", kInk), kFrameWidth));
  // The ink is hidden while the scene is built, and this component is given it to switch on.
  frame.Add<StartActiveObject>()._objects = {ink.node()};
}

Node& AddPictureParent(Node& easel) {
  const Vec2 size = kArtworkPixels * PuzzleHandler::kHolderScale / PuzzleHandler::kDefaultPixelsPerUnit;
  // The holder's position is the artwork's top left corner, so the middle is half a width to the
  // right and half a height down.
  const Vec2 centre = Vec2(PuzzleHandler::kHolderPosition) + Vec2(size.x, -size.y) / 2.0f;
  // Only the width sets the scale. If the artwork measured 9 by 10.8, the scale would be 0.05 and
  // the height 0.54, which is the sheet's.
  const float scale = kSheetSize.x / size.x;

  Node& parent = easel.AddChild("Picture");
  parent.SetLocalScale(scale);
  // Brings the artwork's middle to the easel's origin.
  parent.SetLocalPosition(-centre * scale);
  return parent;
}

/// Bands `width` wide, one in each `period`, that cover the sheet. They rise by `slant` on their way across.
std::shared_ptr<const Sprite> Bands(float width, float period, float slant) {
  const Rect sheet = Rect::Around({}, kSheetSize);
  std::vector<Vec2> corners;
  std::vector<std::uint32_t> triangles;
  // Starts lower by `slant`, because a band is that much higher at its right end and would leave
  // the lower right corner bare. The further period keeps the bottom covered while the stripes
  // drift up.
  for (float y = sheet.min.y - slant - period; y < sheet.max.y; y += period) {
    // The indices count from the corners already stored, so they have to be pushed before this
    // band's own corners are inserted.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(corners.size() + corner);
    corners.insert(corners.end(), {{sheet.min.x, y},
                                   {sheet.max.x, y + slant},
                                   {sheet.max.x, y + slant + width},
                                   {sheet.min.x, y + width}});
  }
  return Sprite::FromMesh(Mesh::Create(std::move(corners), std::move(triangles)));
}

/// Stripes, which no painted part has. They drift, so that even a tiny part catches the eye, and they are a
/// mesh, so that they are sharp at any zoom.
void AddHighlight(Node& easel) {
  const auto add = [&easel](std::string name, std::shared_ptr<const Sprite> sprite, Color color, int order) {
    SpriteRenderer& renderer = easel.AddChild(std::move(name)).Add<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.color = color;
    // The patterns cover the whole sheet, but show only where a sprite mask lets them through.
    renderer.mask_interaction = MaskInteraction::VisibleInsideMask;
    renderer.SetSortingLayerName(kHighlightPattern);
    renderer.sorting_order = order;
    return Ref(renderer.node());
  };
  constexpr float kPeriod = kStripePeriod * kWorldPerUnit;
  // With no slant and a period as high as the sheet, a single band from -0.27 to 0.27 fills it.
  add("Highlight", Bands(kSheetSize.y, kSheetSize.y, 0), kHighlightGround, 0);
  // The slant equals the sheet's width, so the stripes rise at 45 degrees. They are half a period
  // wide, with the ground showing in the gaps.
  const Ref<Node> stripes = add("Stripes", Bands(kPeriod / 2, kPeriod, kSheetSize.x), kHighlightStripe, 1);
  // One loop moves the stripes by exactly one period, after which they look as they did at the
  // start, so the jump back can't be seen. The easing has to be linear, or the drift would pulse.
  tween::LocalMoveY(*stripes, kPeriod, kStripeSeconds).SetEase(Ease::Linear).SetLoops(tween::kEndless);
}

void AddCaptureCamera(Node& easel) {
  Node& node = easel.AddChild("Capture Camera");
  node.tag = PaintingWriter::kCaptureCameraTag;
  Camera& camera = node.Add<Camera>();
  // Half the sheet's height, so with a target of the same proportions the image holds the sheet
  // and nothing around it.
  camera.orthographic_size = kSheetSize.y / 2;
  // Layer 0 and the label layer are left out, so neither gets into the thumbnail.
  camera.culling_mask = Bit(kContourLayer) | Bit(kShapeLayer);
  camera.target_texture = std::make_shared<RenderTexture>(kThumbnailPixels);
  // Disabled, so that it doesn't render every frame; the tag lets it be found when a capture is
  // wanted.
  camera.SetEnabled(false);
  node.Add<RenderCamera>();
}

}  // namespace

Camera& AddPictureCamera(Scene& scene) {
  Camera& camera = MainCamera(scene);
  // The interface's layer 5 is missing here, or the controls would be drawn by this camera too.
  camera.culling_mask = Bit(0) | Bit(kContourLayer) | Bit(kShapeLayer) | Bit(kLabelLayer);

  CameraTouchZoom& zoom = camera.node().Add<CameraTouchZoom>();
  zoom.cam = camera;
  zoom.m_AspectSettingsController = HomeZooms();
  zoom.useBounds = true;
  // The markers are opposite corners of the sheet, about (-0.225, -0.23) and (0.225, 0.31).
  zoom.minXY = AddMarker(scene, "Lower Bound", kSheetCentre - kSheetSize / 2.0f);
  zoom.maxXY = AddMarker(scene, "Upper Bound", kSheetCentre + kSheetSize / 2.0f);
  return camera;
}

void AddEasel(const PaintingScene& stage) {
  AddTable(stage.scene, stage.picture_camera);
  Node& easel = AddMarker(stage.scene, "Easel", kSheetCentre);
  AddFrame(easel);
  AddHighlight(easel);
  AddCaptureCamera(easel);
  stage.logic.Add<PuzzleController>().m_ParentCanvas = AddPictureParent(easel);
}

Node& AddProbe(Scene& scene) {
  Node& probe = AddMarker(scene, "Probe", PointController::_defaultPaintPosition);
  CircleCollider& collider = probe.Add<CircleCollider>();
  // 18 units at home, about 0.012 in the world.
  collider.radius = kProbeRadius * kWorldPerUnit;
  collider.is_trigger = true;
  collider.layer_mask = Bit(kShapeLayer);
  probe.Add<PointController>();
  return probe;
}

}  // namespace content
