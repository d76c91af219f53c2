/*
 * Draws the pose that a `SkeletonAnimation` holds: in the world through the node's matrix with the
 * renderer's own colour, in a canvas through the matrix and tinted colour handed in. Once its
 * reference is empty, a view measures a default rectangle and draws nothing.
 */
#include "platform/motion/skeleton_views.h"

namespace platform {

Rect SkeletonRenderer::LocalBounds() { return skeleton ? skeleton->Pose().Bounds() : Rect(); }

void SkeletonRenderer::Draw(DrawList& list) {
  if (skeleton) skeleton->Pose().Draw(list, node().matrix(), color);
}

Rect SkeletonGraphic::PaintedBounds() { return skeleton ? skeleton->Pose().Bounds() : Rect(); }

void SkeletonGraphic::Paint(DrawList& list, const glm::mat4& matrix, Color tinted_color) {
  if (skeleton) skeleton->Pose().Draw(list, matrix, tinted_color);
}

SkeletonAnimation& AddWorldSkeleton(Node& node, std::string_view path) {
  auto& skeleton = node.Add<SkeletonAnimation>(path);
  node.Add<SkeletonRenderer>(skeleton);
  return skeleton;
}

SkeletonAnimation& AddCanvasSkeleton(Node& node, std::string_view path) {
  auto& skeleton = node.Add<SkeletonAnimation>(path);
  node.rect();
  node.Add<SkeletonGraphic>(skeleton);
  return skeleton;
}

}  // namespace platform
