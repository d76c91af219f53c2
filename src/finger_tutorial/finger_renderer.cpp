#include "finger_tutorial/finger_renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include <ranges>

#include "platform/graphics/camera.h"
#include "platform/graphics/sorting_layers.h"
#include "platform/motion/skeleton_animation.h"
#include "platform/ui/canvas.h"

namespace Klemo_Tutorials {
namespace {

/// The screen for which the hand was drawn, in its units.
constexpr Vec2 kReferenceScreen{720, 1280};

/// The finger's place in its overlay.
class OverlayHand final : public CanvasElement {
 public:
  explicit OverlayHand(FingerRenderer& finger) : finger_(finger) {}

  void DrawInCanvas(DrawList& list, const CanvasState&) override {
    if (finger_ && finger_->active()) finger_->Draw(list);
  }

 private:
  Ref<FingerRenderer> finger_;
};

/// The main camera if it shows the node, else the topmost one that does.
Ref<Camera> CameraShowing(const Node& node) {
  const Ref<Camera> main = Camera::main();
  if (main && main->ShowsLayer(node.layer)) return main;
  for (Camera* camera : Camera::all() | std::views::reverse) {
    if (!camera->target_texture && camera->ShowsLayer(node.layer)) return camera;
  }
  return main;
}

glm::mat4 Turned(glm::mat4 matrix, Vec3 degrees) {
  matrix = glm::rotate(matrix, glm::radians(degrees.y), {0, 1, 0});
  matrix = glm::rotate(matrix, glm::radians(degrees.x), {1, 0, 0});
  return glm::rotate(matrix, glm::radians(degrees.z), {0, 0, 1});
}

}  // namespace

Vec2 FingerRenderer::screen_position() const {
  const Vec2 world(node().position());
  if (const Ref<Canvas> canvas = seen_with ? seen_with->GetInParents<Canvas>() : nullptr) {
    return canvas->root().WorldToScreen(world);
  }
  Ref<Camera> viewer = seen_with ? CameraShowing(*seen_with) : camera;
  if (!viewer) viewer = Camera::main();
  return viewer ? viewer->WorldToScreen(world) : world;
}

void FingerRenderer::Draw(DrawList& list) const {
  const glm::mat4 placed = Turned(glm::translate(glm::mat4(1), Vec3(screen_position(), 0)), node().euler());
  const Vec3 scale = node().local_scale() * overlay_->scale_factor();
  node().Get<SkeletonAnimation>()->Pose().Draw(list, glm::scale(placed, scale), kWhite);
}

void FingerRenderer::OnActive() {
  if (overlay_) return;
  // A root of its own: below the finger, it would turn into a part of any canvas that adopts the finger.
  Node& root = Node::Create("FingerOverlay");
  root.MakePersistent();
  root.Add<CanvasScaler>().reference_resolution = kReferenceScreen;
  overlay_ = root.Add<Canvas>(RenderMode::ScreenSpaceOverlay);
  overlay_->sorting_order = sorting_order;
  root.Add<OverlayHand>(*this);
}

void FingerRenderer::OnLateFrame() {
  overlay_->sorting_order = sorting_order;
  overlay_->sorting_layer = SortingLayers::NameOf(sorting_layer);
}

void FingerRenderer::OnDestroyed() {
  if (overlay_) Destroy(overlay_->node());
}

}  // namespace Klemo_Tutorials
