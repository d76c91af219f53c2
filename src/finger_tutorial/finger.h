#pragma once

#include <string>

#include "finger_tutorial/finger_animations.h"
#include "finger_tutorial/finger_renderer.h"
#include "platform/motion/skeleton_animation.h"
#include "platform/motion/tween_handle.h"

namespace Klemo_Tutorials {

/// The drawn hand, with its fingertip at the node. It is either hidden in the pool or held by one tutorial.
class Finger final : public Component {
 public:
  Ref<SkeletonAnimation> skeleton;

  Node& SelfTransform() const { return node(); }
  FingerRenderer& GetSelfMeshRenderer();

  bool isAvaliable() const { return _avaliable; }
  void Occupy() { _avaliable = false; }
  void Release();

  void Show() { node().SetActive(true); }
  void Hide() { node().SetActive(false); }
  void Pause() { skeleton->time_scale = 0; }
  void Resume() { skeleton->time_scale = 1; }

  /// Plays `animation` and then `next`, if there is one; `loop` is for the last of them.
  void SetAnimation(FingerAnimations animation, FingerAnimations next, bool loop);
  void SetAnimation(const std::string& animation, const std::string& next, bool loop);

  void SetScale(float scale) { node().SetLocalScale(scale); }
  void SetScale(float x, float y, float z) { node().SetLocalScale({x, y, z}); }
  void SetEulerAngle(float x, float y, float z) { node().SetEuler({x, y, z}); }
  /// It stays where it is, and as large.
  void SetParent(Ref<Node> parent);
  tween::Tween MoveTo(Vec3 target, float seconds, Ease ease, Action<> callback);

  void SetSortingOrder(int order) { GetSelfMeshRenderer().sorting_order = order; }
  void SetSortingLayer(int layer_id) { GetSelfMeshRenderer().sorting_layer = layer_id; }

 private:
  bool _avaliable = true;
  Ref<FingerRenderer> renderer_;
};

}  // namespace Klemo_Tutorials
