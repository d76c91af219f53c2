/*
 * Moves each source's playing position on by the frame's time and tells the loudspeaker what
 * should be heard. AdvanceAll has to come before PresentAll in a frame: it leaves the voices that
 * have just ended in the mixer's list, and PresentAll adds the current ones, sends them and
 * empties the list.
 */
#include "platform/ports/audio_source.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/maths.h"
#include "platform/core/roster.h"
#include "platform/core/time.h"

namespace platform {
namespace {

constexpr float kMaxSpeed = 8;

struct Mixer {
  float volume = 1;
  bool paused = false;
  /// The sources that play or are paused.
  Roster<AudioSource> sources;
  /// What the loudspeaker will be told at the end of this frame.
  std::vector<Voice> voices;
  std::uint64_t latest_voice_id = 0;
};

Mixer& TheMixer() { return Static<Mixer>::Get(); }

// NaN counts as silence.
float Gain(float volume) { return std::isnan(volume) ? 0 : Clamp01(volume); }

}  // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!clip_ || !active()) return;
  // A time set since the source last advanced is kept as the starting point, once. Otherwise
  // playing starts over.
  if (!std::exchange(just_positioned_, false)) position_ = 0;
  state_ = State::Playing;
  voice_id_ = ++TheMixer().latest_voice_id;
  TheMixer().sources.Add(*this);
}

void AudioSource::Stop() {
  if (std::exchange(state_, State::Stopped) != State::Stopped) TheMixer().sources.Remove(*this);
  position_ = 0;
}

void AudioSource::Pause() {
  // It stays among the sources, so its voice is still listed, at speed 0, and keeps its id.
  if (playing()) state_ = State::Paused;
}

void AudioSource::Resume() {
  if (paused()) state_ = State::Playing;
}

void AudioSource::SetTime(float seconds) {
  // Negative numbers and NaN both fail the comparison and give 0.
  position_ = clip_ && seconds > 0 ? std::min(seconds, clip_->length()) : 0;
  just_positioned_ = true;
  voice_id_ = ++TheMixer().latest_voice_id;
}

void AudioSource::AdvanceAll() {
  TheMixer().sources.ForEach([](AudioSource& source) { source.Advance(Time::unscaled_delta()); });
}

void AudioSource::PresentAll() {
  Mixer& mixer = TheMixer();
  if (auto* loudspeaker = FindPort<AudioPort>()) {
    mixer.sources.ForEach([&](const AudioSource& source) { mixer.voices.push_back(source.CurrentVoice()); });
    loudspeaker->Play(mixer.voices);
  }
  // Emptied even without a loudspeaker, or ended voices would pile up.
  mixer.voices.clear();
}

void AudioSource::OnActive() {
  if (play_on_wake) Play();
}

void AudioSource::Advance(float seconds) {
  if (Speed() == 0) return;
  just_positioned_ = false;
  position_ += seconds * Speed();
  if (position_ < clip_->length()) return;
  if (loop) {
    // The remainder copes with a step longer than the clip: at 6.5 seconds a 2-second clip goes on
    // from 0.5.
    position_ = std::fmod(position_, clip_->length());
    return;
  }
  // Taken before Stop, which would reset its position and speed to 0.
  TheMixer().voices.emplace_back(CurrentVoice()).ending = true;
  Stop();
}

float AudioSource::Speed() const {
  const bool held = !playing() || (TheMixer().paused && !ignore_listener_pause);
  // Only the size of the pitch counts: -2 plays forwards at 2, and 20 is held to 8.
  return held || std::isnan(pitch) ? 0 : std::min(std::abs(pitch), kMaxSpeed);
}

Voice AudioSource::CurrentVoice() const {
  // Each fader is clamped by itself before multiplying: 0.5 overall, 0.5 for the group and 0.8 for
  // the source give 0.2.
  const float faders = Gain(TheMixer().volume) * (mixer_group ? Gain(mixer_group->volume) : 1);
  return {voice_id_, clip_, time(), mute ? 0 : Gain(volume) * faders, Speed(), loop};
}

float AudioListener::volume() { return TheMixer().volume; }
void AudioListener::SetVolume(float volume) { TheMixer().volume = volume; }

bool AudioListener::paused() { return TheMixer().paused; }
void AudioListener::SetPaused(bool paused) { TheMixer().paused = paused; }

}  // namespace platform
