#pragma once

#include <string>

#include "platform/graphics/camera.h"
#include "platform/graphics/drawing.h"
#include "platform/ui/canvas_element.h"

namespace platform {

enum class RenderMode {
  /// Above all that the cameras show. Its world is the screen, in pixels.
  ScreenSpaceOverlay,
  /// Fills its camera's view, and is sorted among what that camera shows.
  ScreenSpaceCamera,
  /// Stays where it is put, like anything else in the world.
  WorldSpace,
};

/// Draws the interface elements on its node and below it. A canvas within another is drawn as a part of that
/// one, unless it overrides the sorting; disabling it hides what it holds.
class Canvas final : public CanvasElement, public Drawable {
 public:
  explicit Canvas(RenderMode mode = RenderMode::ScreenSpaceOverlay) : render_mode(mode) {}

  // These count only on a root canvas.
  RenderMode render_mode;
  /// Without one, a camera-space canvas is an overlay, and a world-space one is touched through the main
  /// camera.
  Ref<Camera> world_camera;
  /// How far in front of its camera a camera-space canvas stands.
  float plane_distance = 10;

  bool override_sorting = false;
  std::string sorting_layer = "Default";
  int sorting_order = 0;

  /// The outermost canvas above this one, or this one itself.
  Canvas& root();
  /// Screen pixels to one unit of a screen-space canvas.
  float scale_factor();

  /// The camera through which it is touched; null for an overlay.
  Ref<Camera> camera();
  bool is_overlay();
  /// Whether it takes a place of its own in the drawing order, and is not hidden by a canvas above.
  bool sorts_itself();
  DrawOrder order() const;

  /// Makes a screen-space root cover the screen now, as the frame loop otherwise does.
  void Fit();

  Vec2 ScreenToWorld(Vec2 screen_point);
  Vec2 WorldToScreen(Vec2 world_point);

  std::optional<DrawOrder> PlaceIn(const Camera& camera, const Rect& view) override;
  void Draw(DrawList& list) override;

 private:
  void OnWake() override;
  void OnActive() override;
  void OnInactive() override;
};

/// Scales a screen-space canvas with the screen, so that it can be laid out for one reference resolution.
/// The canvas expands: it is never smaller than the reference.
class CanvasScaler final : public Component {
 public:
  Vec2 reference_resolution{800, 600};

  float ScaleFor(Vec2 screen_size) const;
};

/// Lets the canvas on its node, and those within it, be touched.
class GraphicRaycaster final : public Component {};

/// Where a point of a node is on the screen, and the reverse. Outside a canvas, through the main camera.
Vec2 LocalToScreen(const Node& node, Vec2 local_point);
Vec2 ScreenToLocal(const Node& node, Vec2 screen_point);

}  // namespace platform
