/*
 * Chooses the music and the extra effects of the scenes, all through AudioController. The booster
 * screen takes over the MUSIC stream while it is active and on closing starts the tune that suits
 * the current scene. The names of the usual tunes come from the global settings.
 */
#include "game/core/scene_sounds.h"

#include "framework/runtime/random_utils.h"
#include "game/core/app_loader.h"
#include "game/core/audio_controller.h"
#include "game/core/hub.h"
#include "game/core/scene_loader.h"
#include "platform/motion/tween.h"

namespace Tintaro {
namespace {

using enum StreamGroup;

constexpr std::string_view kShopMusic = "Hello5";
constexpr float kUsualMusicVolume = 0.72f;

void LoopMusic(std::string_view name) { AudioController::PlaySound(name, MUSIC, 1, true); }

}  // namespace

void PlayGameMusic() { LoopMusic(Utils::GetRandomElement(AppLoader::globalSettings().gameMusic)); }

void SoundsUtil::PlayChangeColorSound() { AudioController::PlaySound("ChangleColor2"); }

void BillingCanvasAudio::OnActive() {
  // This must come before the mute states are read: a second activation would otherwise store the
  // mutes made below as the player's own choice.
  if (AudioController::IsSoundPlaying(kShopMusic)) return;
  effects_were_muted_ = AudioController::GetGroup(FX).IsMuted();
  voice_was_muted_ = AudioController::GetGroup(VOICE).IsMuted();
  AudioController::MuteStreams(FX, true, false);
  AudioController::MuteStreams(VOICE, true, false);
  AudioController::Release(MUSIC);
  AudioController::SetStreamsVolume(MUSIC, 1);
  LoopMusic(kShopMusic);
}

void BillingCanvasAudio::OnInactive() {
  AudioController::StopSound(kShopMusic, MUSIC);
  AudioController::MuteStreams(FX, effects_were_muted_, false);
  AudioController::MuteStreams(VOICE, voice_was_muted_, false);
  AudioController::SetStreamsVolume(MUSIC, kUsualMusicVolume);
  // The earlier tune was released, not paused, so a fresh one starts: the menu's own in the main
  // menu, a random painting tune elsewhere.
  if (SceneLoader::GetCurrentScene() == Scenes::MainMenu) {
    LoopMusic(AppLoader::globalSettings().mainMenuMusic);
  } else {
    PlayGameMusic();
  }
}

void CottonSound::OnActive() { Tintaro::OnCompleteColor() += {this, &CottonSound::CompleteColor}; }
void CottonSound::OnInactive() { Tintaro::OnCompleteColor() -= {this, &CottonSound::CompleteColor}; }

void CottonSound::CompleteColor(const ColorList&) {
  // No sparkle is added while the usual completion sound is already playing.
  if (AudioController::IsSoundPlaying(AppLoader::globalSettings().completeColorSound)) return;
  tween::DelayedCall(m_Delay, {this, [] { AudioController::PlaySound("magic"); }});
}

void InitMainMenuVolume::OnFirstFrame() { AudioController::SetStreamsVolume(MUSIC, kUsualMusicVolume); }

}  // namespace Tintaro
