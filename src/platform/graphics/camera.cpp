/*
 * Cameras enter a shared roster while active, and the static lookups read it. The conversions
 * between screen, viewport and world all rest on `pixel_size` and `view`, so they follow the node
 * and the target at the time of the call.
 */
#include "platform/graphics/camera.h"

#include "platform/core/roster.h"
#include "platform/graphics/texture.h"
#include "platform/ports/window.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

struct Cameras {
  Roster<Camera> active;
  std::vector<Camera*> by_depth;
};

}  // namespace

Ref<Camera> Camera::main() {
  Camera* first = nullptr;
  Static<Cameras>::Get().active.ForEach([&first](Camera& camera) {
    if (!first && camera.node().tag == kMainTag) first = &camera;
  });
  return first;
}

const std::vector<Camera*>& Camera::all() {
  Cameras& cameras = Static<Cameras>::Get();
  std::vector<Camera*>& sorted = cameras.by_depth;
  // The one vector is refilled on each call, which is why an earlier result doesn't last.
  sorted.clear();
  cameras.active.ForEach([&sorted](Camera& camera) {
    // Inserting after equals keeps cameras of the same depth in roster order.
    sorted.insert(std::ranges::upper_bound(sorted, camera.depth, {}, &Camera::depth), &camera);
  });
  return sorted;
}

Size Camera::pixel_size() const {
  // At least one pixel each way, so that `aspect` never divides by zero for an empty window.
  return target_texture ? target_texture->size() : glm::max(Screen::size(), 1);
}

float Camera::aspect() const {
  const Vec2 size = pixel_size();
  return size.x / size.y;
}

Rect Camera::view() const {
  // With a half height of 5 and an aspect of 2, the view is 20 wide and 10 high.
  return Rect::Around(Vec2(node().position()), Vec2(aspect(), 1) * (2 * orthographic_size));
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  return {ScreenToWorld(Vec2(point)), node().position().z + point.z};
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
  const Rect shown = view();
  return (point - shown.min) / shown.size();
}

void Camera::OnActive() { Static<Cameras>::Get().active.Add(*this); }
void Camera::OnInactive() { Static<Cameras>::Get().active.Remove(*this); }

}  // namespace platform
