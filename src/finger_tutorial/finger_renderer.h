#pragma once

#include "finger_tutorial/klemo_tutorials.h"
#include "platform/scene/node.h"

namespace platform {
class Camera;
class Canvas;
class DrawList;
}  // namespace platform

namespace Klemo_Tutorials {

/// Shows the skeleton on its node. The node stands in the world of whatever the finger points at, but the
/// hand is drawn in an overlay of its own, so it covers the interface and keeps its size at any zoom.
class FingerRenderer final : public Component {
 public:
  /// Above the scenes' canvases and below the service canvas.
  static constexpr int kDefaultSortingOrder = 30000;

  /// The finger is seen through this node's canvas, or else through a camera that shows its layer.
  Ref<Node> seen_with;
  /// For when there is no such node; the main camera if this is empty too.
  Ref<Camera> camera;

  // Among the overlay canvases.
  int sorting_layer = 0;
  int sorting_order = kDefaultSortingOrder;

  /// Where the fingertip is, in pixels.
  Vec2 screen_position() const;
  /// Into a list whose world is the screen.
  void Draw(DrawList& list) const;

 private:
  void OnActive() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

  Ref<Canvas> overlay_;
};

}  // namespace Klemo_Tutorials
