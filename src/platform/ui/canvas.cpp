/*
 * Places canvases on the screen or in the world, and converts points between the two. The root
 * canvas decides for those within it: its render mode and camera settle how points are converted
 * and which camera shows them. An active canvas is enrolled both in the canvas list, for fitting,
 * touches and overlays, and in Drawing, for cameras; it must leave both when it goes inactive.
 */
#include "platform/ui/canvas.h"

#include "platform/graphics/sorting_layers.h"
#include "platform/ports/window.h"
#include "platform/ui/canvas_walk.h"

namespace platform {
namespace {

Ref<Canvas> CanvasAbove(const Canvas& canvas) {
  const Ref<Node> parent = canvas.node().parent();
  return parent ? parent->GetInParents<Canvas>() : nullptr;
}

Vec2 PixelsOf(Canvas& canvas) { return canvas.camera() ? canvas.camera()->pixel_size() : Screen::size(); }

}  // namespace

Canvas& Canvas::root() {
  const Ref<Canvas> above = CanvasAbove(*this);
  return above ? above->root() : *this;
}

float Canvas::scale_factor() {
  const auto* scaler = root().node().Implementing<CanvasScaler>();
  return scaler && scaler->enabled() ? scaler->ScaleFor(PixelsOf(*this)) : 1;
}

Ref<Camera> Canvas::camera() {
  const Canvas& top = root();
  if (top.render_mode == RenderMode::ScreenSpaceOverlay) return nullptr;
  // A world-space root without a camera falls back to the main one, but a camera-space root
  // returns null, which is what makes is_overlay true for it.
  return top.world_camera || top.render_mode != RenderMode::WorldSpace ? top.world_camera : Camera::main();
}

bool Canvas::is_overlay() { return root().render_mode != RenderMode::WorldSpace && !camera(); }

bool Canvas::sorts_itself() {
  for (Ref<Canvas> above = CanvasAbove(*this); above; above = CanvasAbove(*above)) {
    // A nested canvas needs its own override and every canvas above it active; a root skips the
    // loop and sorts itself.
    if (!override_sorting || !above->active()) return false;
  }
  return true;
}

DrawOrder Canvas::order() const {
  return {SortingLayers::IdOf(sorting_layer), sorting_order, node().position().z};
}

void Canvas::Fit() {
  if (render_mode == RenderMode::WorldSpace || CanvasAbove(*this)) return;
  const Vec2 pixels = PixelsOf(*this);
  // Without a usable screen size the old layout stays, which also keeps size.y below from being
  // zero.
  if (pixels.x < 1 || pixels.y < 1) return;

  const Ref<Camera> viewer = camera();
  const Rect view = viewer ? viewer->view() : Rect{{}, pixels};
  const Vec2 size = pixels / scale_factor();
  const Vec3 inherited = node().parent() ? node().parent()->lossy_scale() : Vec3(1);
  if (inherited.y == 0) return;

  RectTransform& rect = node().rect();
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect.SetPivot(Vec2(0.5f));
  rect.SetSizeDelta(size);
  // Makes size.y units span the height of the view, cancelling the scale of the parents. A view 10
  // high and a canvas 600 high give 1/60, or 1/120 under a parent scaled by 2.
  node().SetLocalScale(view.height() / size.y / inherited.y);
  node().SetPosition(Vec3(view.centre(), viewer ? viewer->node().position().z + plane_distance : 0));
}

Vec2 Canvas::ScreenToWorld(Vec2 screen_point) {
  return camera() ? camera()->ScreenToWorld(screen_point) : screen_point;
}

Vec2 Canvas::WorldToScreen(Vec2 world_point) {
  return camera() ? camera()->WorldToScreen(world_point) : world_point;
}

std::optional<DrawOrder> Canvas::PlaceIn(const Camera& viewer, const Rect&) {
  if (!sorts_itself()) return std::nullopt;
  const bool in_world = root().render_mode == RenderMode::WorldSpace;
  // For an overlay, camera() is null and matches no viewer, so no camera draws it;
  // DrawOverlayCanvases does.
  const bool shown = in_world ? viewer.ShowsLayer(node().layer) : camera().get() == &viewer;
  return shown ? std::optional(order()) : std::nullopt;
}

void Canvas::Draw(DrawList& list) { DrawCanvas(*this, list); }

void Canvas::OnWake() {
  node().rect();
  Fit();
}

void Canvas::OnActive() {
  EnrolCanvas(*this);
  Drawing::Enrol(*this);
}

void Canvas::OnInactive() {
  WithdrawCanvas(*this);
  Drawing::Withdraw(*this);
}

float CanvasScaler::ScaleFor(Vec2 screen_size) const {
  // The floor of 1 prevents a division by zero. For a reference of 800 by 600, a screen of 1600 by
  // 900 gives ratios 2 and 1.5; the smaller wins, and the canvas becomes about 1067 by 600.
  const Vec2 ratio = screen_size / glm::max(reference_resolution, 1.0f);
  return std::min(ratio.x, ratio.y);
}

Vec2 LocalToScreen(const Node& node, Vec2 local_point) {
  const Vec2 world = node.ToWorld(local_point);
  if (const Ref<Canvas> canvas = node.GetInParents<Canvas>()) return canvas->WorldToScreen(world);
  return Camera::main() ? Camera::main()->WorldToScreen(world) : world;
}

Vec2 ScreenToLocal(const Node& node, Vec2 screen_point) {
  if (const Ref<Canvas> canvas = node.GetInParents<Canvas>())
    return node.ToLocal(canvas->ScreenToWorld(screen_point));
  return node.ToLocal(Camera::main() ? Camera::main()->ScreenToWorld(screen_point) : screen_point);
}

}  // namespace platform
