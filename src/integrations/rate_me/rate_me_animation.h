#pragma once

#include <vector>

#include "integrations/rate_me/rate_me_plugin.h"
#include "platform/motion/animator.h"
#include "platform/motion/skeleton_animation.h"
#include "platform/motion/tween.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/image.h"

namespace RateMePlugin {

/// Keeps the stars calling for attention until one of them is pressed.
class RateMeStarAnimatorController final : public Component {
 public:
  static constexpr char kPlay[] = "Play";
  static constexpr char kStop[] = "Stop";

  /// It has the two triggers above.
  Ref<Animator> anim;

 private:
  void OnActive() override;
  void OnInactive() override;

  void Stop(bool, float);
  void DisableStarsAnimator() { anim->SetEnabled(false); }

  bool stopped_ = false;
};

/// The first entrance of the dialogue: the stars pop in, Dorla jumps up and waves, and the button follows.
/// It all runs in real time.
class RateMeAnimation final : public Component {
 public:
  /// Where the character comes to rest.
  static constexpr Vec2 kCharacterPosition{0, 100};

  Ref<RectTransform> m_DorlaRectTransform;
  /// It has the animations "hi" and "idle".
  Ref<SkeletonAnimation> character;
  std::vector<Ref<Image>> m_Stars;
  Ref<Image> m_RateButton;

 private:
  void OnFirstFrame() override;
  void OnActive() override { pulse_.Play(); }
  void OnInactive() override { pulse_.Pause(); }

  void PlayEntrance();
  void Greet() { character->SetAnimation(0, "hi", false); }
  void AnimationCompleted(const TrackEntry& entry);
  void StartPulse();

  tween::Sequence pulse_;
};

}  // namespace RateMePlugin
