/*
 * Builds two tappable skeleton buttons from one shared figure; they differ in what drives the
 * animation. The gallery's has an Animator with two states for its controller to use, while the
 * finish one starts its idle loop at once and hands the skeleton itself to its controller.
 */
#include "content/rate_me/invitations.h"

#include "content/widgets.h"
#include "menu/rate_me_buttons.h"
#include "platform/motion/skeleton_views.h"

namespace content {
namespace {

constexpr Vec2 kFigureSize{210, 180};

SkeletonAnimation& AddFigure(Part parent, float scale) {
  Node& node = Place(Group(parent, "RateMe"), kBottom, {}, kFigureSize);
  node.SetLocalScale(scale);
  SkeletonAnimation& skeleton = AddCanvasSkeleton(node, "skeletons/rate_button");
  // Relies on AddCanvasSkeleton having put the SkeletonGraphic on this same node.
  Clicking(*node.Get<SkeletonGraphic>());
  return skeleton;
}

}  // namespace

Node& AddGalleryInvitation(Part parent, float scale) {
  SkeletonAnimation& skeleton = AddFigure(parent, scale);
  Node& node = skeleton.node();
  Animator& animator = node.Add<Animator>();
  animator.AddSkeletonState(skeleton, "idle", true);
  animator.AddSkeletonState(skeleton, "Movement", true);
  node.Add<Tintaro::DorlaRateMeButtonAnimationController>().animator = animator;
  return node;
}

Node& AddFinishInvitation(Part parent, float scale) {
  SkeletonAnimation& skeleton = AddFigure(parent, scale);
  skeleton.SetAnimation(0, "idle", true);
  skeleton.node().Add<Tintaro::RateMeButtonAnimationController>().skeleton = skeleton;
  return skeleton.node();
}

}  // namespace content
