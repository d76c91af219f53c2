#pragma once

#include "platform/graphics/renderer.h"
#include "platform/motion/skeleton_animation.h"
#include "platform/ui/graphic.h"

namespace platform {

/// Shows a skeleton to the cameras. It is measured in canvas units, so scale the node to suit the world.
class SkeletonRenderer final : public Renderer {
 public:
  explicit SkeletonRenderer(SkeletonAnimation& shown) : skeleton(shown) {}

  Ref<SkeletonAnimation> skeleton;

 private:
  Rect LocalBounds() override;
  void Draw(DrawList& list) override;
};

/// Shows a skeleton in a canvas, at its own size and with its origin at the node's pivot. The rectangle
/// counts only for touches, which it lets through unless `raycast_target` is set.
class SkeletonGraphic final : public Graphic {
 public:
  explicit SkeletonGraphic(SkeletonAnimation& shown) : skeleton(shown) { raycast_target = false; }

  Ref<SkeletonAnimation> skeleton;

 private:
  Rect PaintedBounds() override;
  void Paint(DrawList& list, const glm::mat4& matrix, Color tinted_color) override;
};

// Both add a skeleton, such as "skeletons/dorla", and what shows it.
SkeletonAnimation& AddWorldSkeleton(Node& node, std::string_view path);
SkeletonAnimation& AddCanvasSkeleton(Node& node, std::string_view path);

}  // namespace platform
