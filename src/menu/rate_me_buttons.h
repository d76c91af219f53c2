#pragma once

#include <string>

#include "game/tintaro.h"
#include "platform/motion/animator.h"
#include "platform/motion/skeleton_animation.h"
#include "platform/motion/tween.h"
#include "platform/ui/pointer_events.h"

namespace Tintaro {

/// A button that invites the player to rate the game. A press hides it and opens the rate-me dialogue, and
/// game time stands still for as long as that is open.
class RateMeInvitation : public Component, public PointerClickReceiver {
 public:
  /// The preference that is 1 once a rating is known to be positive.
  static constexpr char kRatePositiveKey[] = "RatePositive";

  void OnPointerClick(const PointerEventData&) override;
  /// For the dialogue's close event.
  void ReturnTimeScale(bool closed);

 protected:
  /// Starts the looping sound after a moment.
  void Beckon();
  /// A sound that has started plays on.
  void OnInactive() override { m_StartAudioSound.Kill(); }

 private:
  virtual std::string sound() const = 0;
  void PlaySound();

  tween::Tween m_StartAudioSound;
};

/// The invitation that shows itself after every third picture.
class DorlaRateMeButtonAnimationController final : public RateMeInvitation {
 public:
  /// It has the trigger "Movement".
  Ref<Animator> animator;

 private:
  void OnActive() override;
  std::string sound() const override { return "spring_4"; }
};

/// The invitation that comes to life once a finished picture has been replayed.
class RateMeButtonAnimationController final : public RateMeInvitation {
 public:
  void StartAnim(int id);

  /// It has the animations "idle1", "idle2" and "idle3".
  Ref<SkeletonAnimation> skeleton;

 private:
  void OnActive() override;
  void OnInactive() override;
  std::string sound() const override;

  void PlayIdleRound();
};

/// Switches its node on or off at the start of the scene, unless the game has been rated positively.
class RateMeNoAdsButton final : public Component {
 public:
  bool m_IsNeedOnWhenRateMeWasPositive = false;

 private:
  void OnFirstFrame() override;
};

/// For a control of the scene that is to set game time going again.
class ReturnTimeScale final : public Component {
 public:
  void Action();
};

}  // namespace Tintaro
