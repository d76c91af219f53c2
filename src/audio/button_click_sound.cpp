/*
 * Answers a tap with the click sound named in the settings, told to ignore the pause, and then
 * asks for a buzz of 20 milliseconds.
 */
#include "audio/button_click_sound.h"

#include "audio/audio_controller_base.h"
#include "audio/vibration.h"
#include "framework/settings/klemo_settings.h"

namespace Klemo {
namespace {

constexpr std::int64_t kBuzzMilliseconds = 20;

}  // namespace

void ButtonClickSound::OnPointerClick(const PointerEventData&) {
  Audio::AudioControllerBase::Play(KlemoSettings::settings().click_btn_sound).IgnorePause(true).Start();
  Vibration::Vibrate(kBuzzMilliseconds);
}

}  // namespace Klemo
