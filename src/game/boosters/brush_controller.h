#pragma once

#include "game/tintaro.h"
#include "platform/physics/collider.h"
#include "platform/scene/node.h"

namespace Tintaro {

/// The brush: for one stroke it follows the finger over the picture, and paints every part that it touches
/// in that part's own colour. Its node carries a trigger collider; switching the node on starts it, and it
/// switches itself off when the stroke ends or the picture is finished.
class BrushController final : public Component, public TriggerListener {
 public:
  /// Seconds, unscaled, from the start to the first touch that counts.
  static constexpr float kTouchDelay = 0.1f;
  /// Just in front of the picture.
  static constexpr float kDepth = -0.02873199f;

  /// What follows the finger.
  Ref<Node> m_TransformParent;

  bool stroke_begun() const { return m_IsStartUsing; }

 private:
  void OnActive() override;
  void OnInactive() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  Collider& Bristles() const { return *node().Get<Collider>(); }
  void Complete(int);
  void EndStroke();

  bool m_IsCanUseBooster = false;
  bool m_IsStartUsing = false;
};

}  // namespace Tintaro
