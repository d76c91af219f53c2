/*
 * Converts between screen and world through the camera that `FindCamera` picks, and takes the
 * view's corners from the camera's position, which presumes an orthographic camera that is not
 * rotated.
 */
#include "framework/ui/get_screen.h"

#include "platform/scene/scene_manager.h"

namespace Klemo::GetScreen {
namespace {

// `orthographic_size` is half the height: 5 with an aspect of 1.5 gives (7.5, 5), a view 15 by 10.
Vec3 HalfView(const Camera& cam) { return {cam.orthographic_size * cam.aspect(), cam.orthographic_size, 0}; }

}  // namespace

Ref<Camera> FindCamera() {
  if (const Ref<Camera> main = Camera::main()) return main;
  const std::vector<Ref<Camera>> cameras = SceneManager::FindComponents<Camera>();
  for (const Ref<Camera>& camera : cameras) {
    if (camera->node().name() == "Main Camera") return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

Vec3 ScreenToWorldPoint(Vec2 point) { return FindCamera()->ScreenToWorld(Vec3(point, 0)); }

Vec2 WorldToScreenPoint(Vec3 point) { return FindCamera()->WorldToScreen(Vec2(point)); }

Vec3 MinWorld(const Camera& cam) { return cam.node().position() - HalfView(cam); }

Vec3 MaxWorld(const Camera& cam) { return cam.node().position() + HalfView(cam); }

}  // namespace Klemo::GetScreen
