#pragma once

#include "game/boosters/boosters.h"
#include "platform/motion/tween_handle.h"
#include "platform/ui/image.h"

namespace Tintaro {

/// Carries out a booster once it is paid for: the bucket and the lamp at once, the brush and the bomb by
/// switching on their objects, which run until they switch themselves off.
class BoostersController final : public Component {
 public:
  /// Drains while the brush may be used.
  Ref<Image> m_IndicatorBrush;
  /// Each carries its controller, and is off while its booster is not in use.
  Ref<Node> m_BombCollider;
  Ref<Node> m_BrushCollider;
  /// Seconds for which the brush may be used.
  float m_Duration = 5;

  void UseBooster(Boosters kind);

 private:
  void OnActive() override;
  void OnInactive() override;
  void OnFrame() override;

  void BucketBooster();
  void BrushBooster();
  void BombBooster() { m_BombCollider->SetActive(true); }
  void LampBooster();
  void BrushTimeIsUp();

  tween::Tween m_BrushTween;
};

}  // namespace Tintaro
