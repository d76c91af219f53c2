/*
 * Runs the buttons that invite a rating, and stops game time while the dialogue is open. Both
 * invitations share the press, the delayed looping sound and the return of the time scale, and
 * differ in what brings them to life: one checks a count of pictures as it becomes active, the
 * other waits for an event. A positive rating hides either of them.
 */
#include "menu/rate_me_buttons.h"

#include "framework/runtime/coroutine_handler.h"
#include "game/core/app_loader.h"
#include "game/core/audio_controller.h"
#include "game/core/hub.h"
#include "integrations/rate_me/rate_me_module.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/ports/preference_counts.h"
#include "platform/ports/preferences.h"

namespace Tintaro {
namespace {

namespace RateMeModule = RateMePlugin::RateMeModule;

constexpr char kOpenedPicturesKey[] = "CountInitLevel";
constexpr int kPicturesPerInvitation = 3;
constexpr float kSoundDelaySeconds = 0.5f;

/// It watches the dialogue rather than its close event, and outlives the button and its scene, so that no way
/// of closing leaves the game frozen.
Routine FreezeWhileDialogueIsOpen() {
  Time::SetScale(0);
  while (RateMeModule::IsVisible()) co_yield NextFrame();
  Time::SetScale(1);
}

bool IsRatingStored() { return Preferences::GetInt(RateMeInvitation::kRatePositiveKey) != 0; }

}  // namespace

void RateMeInvitation::OnPointerClick(const PointerEventData&) {
  const bool opened = RateMeModule::ShowDialogue(true, true, false);
  // Going inactive only cancels a sound that is still waiting to start, so one that is already
  // looping has to be stopped here.
  AudioController::StopSound(sound());
  if (opened) CoroutineHandler::Start(FreezeWhileDialogueIsOpen());
  node().SetActive(false);
}

void RateMeInvitation::ReturnTimeScale(bool) { Time::SetScale(1); }

void RateMeInvitation::Beckon() {
  // Drops an earlier wait, so that repeated calls start the sound once.
  m_StartAudioSound.Kill();
  m_StartAudioSound = tween::DelayedCall(kSoundDelaySeconds, {this, &RateMeInvitation::PlaySound});
}

void RateMeInvitation::PlaySound() {
  // The loop may still be playing from an earlier showing, and a second one would sound on top of
  // it.
  if (!AudioController::IsSoundPlaying(sound()))
    AudioController::PlaySound(sound(), StreamGroup::FX, 1, true);
}

void DorlaRateMeButtonAnimationController::OnActive() {
  RateMeModule::OnCloseDialogue() += {this, &RateMeInvitation::ReturnTimeScale};
  // A count of 3 or 6 lets the button stay, and 4 or 5 hides it.
  if (Preferences::GetCount(kOpenedPicturesKey) % kPicturesPerInvitation != 0 || RateMeModule::positive()) {
    return node().SetActive(false);
  }
  Beckon();
  if (Random::Range(0, 2) == 0) animator->SetTrigger("Movement");
}

void RateMeButtonAnimationController::StartAnim(int) {
  if (IsRatingStored() || RateMeModule::positive()) {
    // Stores what the module reports, so that IsRatingStored holds from now on, for
    // RateMeNoAdsButton too.
    Preferences::SetInt(kRatePositiveKey, 1);
    return node().SetActive(false);
  }
  Beckon();
  PlayIdleRound();
}

void RateMeButtonAnimationController::OnActive() {
  Tintaro::OnFirstFinishVideoComplete() += {this, &RateMeButtonAnimationController::StartAnim};
  RateMeModule::OnCloseDialogue() += {this, &RateMeInvitation::ReturnTimeScale};
}

void RateMeButtonAnimationController::OnInactive() {
  // This override replaces the base method, which cancels the waiting sound, so it has to be
  // called explicitly.
  RateMeInvitation::OnInactive();
  Tintaro::OnFirstFinishVideoComplete() -= {this, &RateMeButtonAnimationController::StartAnim};
  RateMeModule::OnCloseDialogue() -= {this, &RateMeInvitation::ReturnTimeScale};
}

std::string RateMeButtonAnimationController::sound() const { return AppLoader::globalSettings().springSound; }

// Plays "idle3" twice and then "idle1" or "idle2". The end of that last animation starts the next
// round, so the rounds go on without a looping track.
void RateMeButtonAnimationController::PlayIdleRound() {
  skeleton->SetAnimation(0, "idle3", false);
  skeleton->AddAnimation(0, "idle3", false);
  TrackEntry& last = skeleton->AddAnimation(0, Random::Range(0, 2) == 0 ? "idle1" : "idle2", false);
  last.on_complete += {this, [this](const TrackEntry&) { PlayIdleRound(); }};
}

void RateMeNoAdsButton::OnFirstFrame() {
  // With a positive rating stored, the node stays as the scene has it.
  if (!IsRatingStored()) node().SetActive(m_IsNeedOnWhenRateMeWasPositive);
}

void ReturnTimeScale::Action() { Time::SetScale(1); }

}  // namespace Tintaro
