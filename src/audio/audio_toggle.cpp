/*
 * Keeps a switch in step with what it silences and passes the player's changes on. On activation
 * the present state is read and put into the switch, while changes are not listened to; later
 * changes go to all sound, to vibration or to one group. A switch that is not offered hides its
 * node instead.
 */
#include "audio/audio_toggle.h"

#include "audio/audio_controller_base.h"
#include "audio/vibration.h"
#include "platform/core/static.h"
#include "platform/scene/node.h"

namespace Klemo::Audio {
namespace {

using Toggles = AudioToggle::Toggles;

struct Choices {
  bool music_silenced = false;
};

AudioStreamContainer& GroupOf(Toggles type) {
  if (type == Toggles::FX) return AudioControllerBase::GetGroup(AudioGroupSettings::FX);
  if (type == Toggles::Voice) return AudioControllerBase::GetGroup(AudioGroupSettings::VOICE);
  // `Sounds` and `Vibro` are dealt with by the callers before they come here.
  return AudioControllerBase::GetGroup(AudioGroupSettings::MUSIC);
}

}  // namespace

bool AudioToggle::PlayerSilencedMusic() { return Static<Choices>::Get().music_silenced; }

void AudioToggle::OnWake() {
  if (IsOffered()) {
    ToggleButton::OnWake();
  } else {
    node().SetActive(false);
  }
}

void AudioToggle::OnActive() {
  if (!IsOffered()) return;
  listening_ = false;
  SetToggle(IsSilenced());
  listening_ = true;
}

void AudioToggle::OnValueChanged(bool silenced) {
  if (!listening_) return;
  if (ToggleType == Toggles::Sounds) {
    AudioControllerBase::Mute(silenced, true);
  } else if (ToggleType == Toggles::Vibro) {
    // The switch is on for silence, so `silenced` true becomes enabled false.
    Vibration::SetEnabled(!silenced, true);
  } else {
    GroupOf(ToggleType).Mute(silenced, false);
    // Kept apart from the group's own mute and written only here, so a mute from other code does
    // not count as the player's choice.
    if (ToggleType == Toggles::Music) Static<Choices>::Get().music_silenced = silenced;
  }
}

bool AudioToggle::IsOffered() const {
  if (ToggleType == Toggles::Vibro) return Vibration::IsAllowPlatform(Device::facts().platform);
  return ToggleType != Toggles::MusicDeprecated;
}

bool AudioToggle::IsSilenced() const {
  if (ToggleType == Toggles::Sounds) return AudioControllerBase::IsMuted();
  if (ToggleType == Toggles::Vibro) return !Vibration::IsEnabled();
  return GroupOf(ToggleType).IsMuted();
}

}  // namespace Klemo::Audio
