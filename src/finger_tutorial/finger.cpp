/*
 * Carries out what a tutorial asks of its finger: changes of clip, parent and position, and the
 * return to the pool. Clips given as enum values become names and go on to
 * `FingerUtils::SetSpineAnimation`.
 */
#include "finger_tutorial/finger.h"

#include "finger_tutorial/finger_utils.h"
#include "platform/motion/tween.h"

namespace Klemo_Tutorials {

FingerRenderer& Finger::GetSelfMeshRenderer() {
  // Looked up on first use and then kept.
  if (!renderer_) renderer_ = node().Get<FingerRenderer>();
  return *renderer_;
}

void Finger::Release() {
  _avaliable = true;
  Hide();
}

void Finger::SetAnimation(FingerAnimations animation, FingerAnimations next, bool loop) {
  SetAnimation(std::string(NameOf(animation)), std::string(NameOf(next)), loop);
}

void Finger::SetAnimation(const std::string& animation, const std::string& next, bool loop) {
  FingerUtils::SetSpineAnimation(skeleton, animation, next, false, 0, 0, loop);
}

void Finger::SetParent(Ref<Node> parent) {
  // `FingerRenderer::Draw` sizes the hand by its local scale, so putting the old value back keeps
  // it as large under a parent of any scale.
  const Vec3 scale = node().local_scale();
  node().SetParent(parent);
  node().SetLocalScale(scale);
}

tween::Tween Finger::MoveTo(Vec3 target, float seconds, Ease ease, Action<> callback) {
  return tween::Move(node(), target, seconds).SetEase(ease).OnComplete(std::move(callback));
}

}  // namespace Klemo_Tutorials
