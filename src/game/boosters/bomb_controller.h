#pragma once

#include <vector>

#include "game/tintaro.h"
#include "game/util/animation_controller.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/particle_system.h"
#include "platform/motion/tween_handle.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"

namespace Tintaro {

class SublayerPart;

/// The bomb: while its fuse burns the player drags it over the picture, and when it goes off it paints every
/// part under its blast. Its node carries a trigger collider in the picture's world, and its picture is shown
/// in the interface; switching the node on starts it, and it switches itself off when it is done.
class BombController final : public Component, public TriggerListener {
 public:
  /// Seconds of the fuse.
  static constexpr float kFuseSeconds = 2;

  /// The bomb as the player sees it.
  Ref<Node> m_BombViewRect;
  /// Maps the finger to the bomb's picture.
  Ref<Camera> m_BombViewRenderCamera;
  /// Maps it to the bomb's place in the picture.
  Ref<Camera> m_BombColliderCamera;
  /// The fuse, which drains.
  Ref<Image> m_Fill;
  Ref<Node> m_CrosshairImage;
  /// Shown from the moment the fuse burns.
  Ref<Node> m_BombButton;
  Ref<AnimationController> m_AnimationController;
  Ref<ParticleSystem> m_FireParticle;
  /// It bursts where the bomb picture is. Keep it outside that picture, which is hidden as it bursts.
  Ref<ParticleSystem> m_ExplodeParticle;
  /// Of both the bomb's picture and its collider.
  float m_ZIndex = 0;

  /// Where the shapes under the blast are, as they came; a shape entered twice is listed twice.
  const std::vector<Ref<SublayerPart>>& parts_under() const { return m_PuzzleParts; }

 private:
  void OnActive() override;
  void OnInactive() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void StartFuse();
  void Explode();
  void Blast();
  void Complete(int);

  std::vector<Ref<SublayerPart>> m_PuzzleParts;
  bool m_IsCanUseBomb = false;
  tween::Tween _fillTween;
};

}  // namespace Tintaro
