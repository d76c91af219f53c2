/*
 * Animates the rate-me dialogue with two independent components. One plays the stars' animation
 * until the first press of each showing. The other runs an entrance once, then lets the character
 * alternate between greeting and idling, and adds an endless pulse of the button after the second
 * greeting begins.
 */
#include "integrations/rate_me/rate_me_animation.h"

#include "integrations/rate_me/panel_scripts.h"

namespace RateMePlugin {
namespace {

constexpr float kStarsSettleSeconds = 0.1f;

constexpr float kStarPopSeconds = 0.15f;
constexpr Vec2 kTopOfJump{0, 130};
constexpr float kJumpSeconds = 0.2f;
constexpr float kLandingSeconds = 0.1f;
constexpr float kButtonPopSeconds = 0.3f;
constexpr float kSecondsBetweenGreetings = 3;

constexpr Vec3 kScalePulsation{1, 1, 0};
constexpr float kPulseScales[] = {1.3f, 1, 1.2f, 1};
constexpr float kPulseStepSeconds = 0.2f;
constexpr float kPulseRestSeconds = 2;

/// Hides `image` now, and brings it back at the end of `sequence`.
void AppendPop(const tween::Sequence& sequence, Image& image, Color color, float seconds) {
  // The start values are set at once, while the tweens wait their turn in the sequence. Tint and
  // scale run together, and `OutBack` takes the scale slightly past 1 before it settles.
  image.color = Color(0, 0, 0, 0);
  image.node().SetLocalScale(0.0f);
  sequence.Append(tween::Tint(image, color, seconds))
      .Join(tween::Scale(image.node(), 1.0f, seconds).SetEase(Ease::OutBack));
}

}  // namespace

void RateMeStarAnimatorController::OnActive() {
  StarScript::OnStarClicked() += {this, &RateMeStarAnimatorController::Stop};
  CancelInvokes();  // while game time stands still, the last showing's call stays pending
  stopped_ = false;
  anim->SetEnabled(true);
  // A stop trigger left over from the last showing could otherwise end the animation as soon as it
  // starts.
  anim->ResetTrigger(kStop);
  anim->SetTrigger(kPlay);
}

void RateMeStarAnimatorController::OnInactive() {
  StarScript::OnStarClicked() -= {this, &RateMeStarAnimatorController::Stop};
}

void RateMeStarAnimatorController::Stop(bool, float) {
  // Only the first press in a showing acts; later ones would set the trigger and the timer again.
  if (std::exchange(stopped_, true)) return;
  anim->ResetTrigger(kPlay);
  anim->SetTrigger(kStop);
  Invoke({this, &RateMeStarAnimatorController::DisableStarsAnimator}, kStarsSettleSeconds);
}

void RateMeAnimation::OnFirstFrame() {
  character->on_complete += {this, &RateMeAnimation::AnimationCompleted};
  PlayEntrance();
}

void RateMeAnimation::PlayEntrance() {
  const tween::Sequence entrance = tween::NewSequence(*this).SetUnscaled();
  // Read before the loop, because `AppendPop` makes each star transparent. `at` throws if there
  // are no stars, so at least one is required.
  const Color star_color = m_Stars.at(0)->color;
  for (const Ref<Image>& star : m_Stars) AppendPop(entrance, *star, star_color, kStarPopSeconds);

  Node& dorla = m_DorlaRectTransform->node();
  // These steps follow one another. With five stars the pops take 0.75 s, the jump and landing 0.3
  // s and the button 0.3 s, so the greeting starts after 1.35 s.
  entrance.Append(tween::AnchoredMove(dorla, kTopOfJump, kJumpSeconds))
      .Append(tween::AnchoredMove(dorla, kCharacterPosition, kLandingSeconds));

  AppendPop(entrance, *m_RateButton, kWhite, kButtonPopSeconds);
  entrance.AppendCallback({this, &RateMeAnimation::Greet});
}

void RateMeAnimation::AnimationCompleted(const TrackEntry& entry) {
  // Other animations also end here, "idle" among them, and must not start another greeting. After
  // "hi" the character idles for 3 s, greets again and so comes back here.
  if (entry.name() != "hi") return;
  character->SetAnimation(0, "idle", true);
  tween::DelayedCall(kSecondsBetweenGreetings, {this, &RateMeAnimation::Greet})
      .SetUnscaled()
      .OnComplete({this, &RateMeAnimation::StartPulse});
}

void RateMeAnimation::StartPulse() {
  if (pulse_) return;  // every greeting leads here, and the pulse never ends
  pulse_ = tween::NewSequence(*this).SetUnscaled().SetLate().SetLoops(tween::kEndless);
  // Four steps of 0.2 s and a rest of 2 s make a loop of 2.8 s.
  for (const float scale : kPulseScales) {
    pulse_.Append(tween::Scale(m_RateButton->node(), kScalePulsation * scale, kPulseStepSeconds));
  }
  pulse_.AppendInterval(kPulseRestSeconds);
  // If the dialogue was hidden before the pulse existed, `OnInactive` had nothing to pause.
  // `OnActive` sets it going later.
  if (!active()) pulse_.Pause();
}

}  // namespace RateMePlugin
