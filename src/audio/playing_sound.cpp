/*
 * Guards each use of a sound with a pair: the stream and the id that the sound had when the handle
 * was made. Setters go through that check, do nothing for a sound that is over, and still return
 * the handle, so a chain of calls can go on. Getters fall back to a fixed value, such as 1 for
 * volume and pitch.
 */
#include "audio/playing_sound.h"

#include <utility>

#include "audio/audio_controller_base.h"
#include "framework/log/klemo_debug.h"
#include "framework/runtime/next_frame_call.h"
#include "platform/ports/device.h"

namespace Klemo::Audio {

// For a stream that is not playing, the handle stays empty and `allow_warnings_` stays false, so
// later calls on it do nothing without filling the log.
PlayingSound::PlayingSound(AudioStream& stream) {
  if (!stream.playing()) return;
  stream_ = stream;
  sound_id_ = stream.sound_id();
  allow_warnings_ = true;
}

// The id tells two sounds of one stream apart. A handle made for id 7 gives null as soon as the
// stream plays id 8, although the stream itself is playing.
AudioStream* PlayingSound::stream() const {
  return stream_ && stream_->playing() && stream_->sound_id() == sound_id_ ? stream_.get() : nullptr;
}

AudioStream* PlayingSound::Access() const {
  AudioStream* live = stream();
  if (!live && allow_warnings_) {
    KlemoDebug::Audio.Log("Can not access the stream because it is already completed!");
  }
  return live;
}

AudioSource* PlayingSound::AccessSource() const {
  const AudioStream* live = Access();
  return live ? live->src().get() : nullptr;
}

PlayingSound& PlayingSound::OnComplete(Action<> callback) {
  if (!callback) return *this;
  if (AudioStream* live = Access()) {
    // An endless loop never reaches its end by itself, so the editor reports the subscription. The
    // callback is added all the same.
    if (Device::facts().in_editor && Loop()) KlemoDebug::Audio.Error(AudioStream::wrongOnCompleteSubscribe);
    live->OnComplete += std::move(callback);
  } else {
    // A caller that waits for the end is still answered when the sound is already over. The call
    // is put off, so the callback does not run in the middle of the caller's chain.
    NextFrameCall::Add(std::move(callback));
  }
  return *this;
}

PlayingSound& PlayingSound::OnStop(Action<> callback) {
  if (!callback) return *this;
  if (AudioStream* live = Access()) {
    live->OnStop += std::move(callback);
  } else {
    NextFrameCall::Add(std::move(callback));
  }
  return *this;
}

PlayingSound& PlayingSound::Volume(float volume) {
  // Zero is kept as silence; only a value below it, such as -0.5, turns into 1.
  if (AudioStream* live = Access()) live->SetVolume(volume < 0 ? 1 : volume);
  return *this;
}

PlayingSound& PlayingSound::FadeVolume(float target, float duration, Action<> callback) {
  // Without a live sound the callback is dropped here, unlike in `OnComplete` and `OnStop`.
  if (AudioStream* live = Access()) live->SetSmoothVolume(duration, target, std::move(callback));
  return *this;
}

PlayingSound& PlayingSound::Pitch(float pitch) {
  if (AudioStream* live = Access()) live->SetPitch(pitch);
  return *this;
}

PlayingSound& PlayingSound::MixerGroup(SharedMixerGroup group) {
  if (AudioStream* live = Access()) live->SetOutputMixerGroup(std::move(group));
  return *this;
}

PlayingSound& PlayingSound::Loops(int count) {
  if (AudioStream* live = Access()) live->SetLoops(count);
  return *this;
}

PlayingSound& PlayingSound::Mute(bool mute) {
  if (AudioStream* live = Access()) live->SetMute(mute);
  return *this;
}

PlayingSound& PlayingSound::Time(float seconds) {
  if (AudioSource* source = AccessSource()) source->SetTime(seconds);
  return *this;
}

PlayingSound& PlayingSound::Pause(bool paused) {
  if (AudioStream* live = Access()) live->Pause(paused);
  return *this;
}

void PlayingSound::Stop() const {
  // Uses the silent check, as stopping a sound that is already over is nothing to report.
  if (AudioStream* live = stream()) live->Stop();
}

void PlayingSound::Stop(float fade_duration) const {
  if (AudioStream* live = stream()) live->Stop(fade_duration);
}

// `Access` has to come first here and in the getters below: `stream_` may be followed only once it
// is known to hold the live sound.
bool PlayingSound::IsSequence() const { return Access() && stream_->IsSequence(); }

bool PlayingSound::IsPaused() const { return Access() && stream_->paused(); }

float PlayingSound::Volume() const { return Access() ? stream_->volume_self() : 1; }

bool PlayingSound::Mute() const { return Access() && stream_->mute_self(); }

int PlayingSound::Loops() const { return Access() ? stream_->GetLoops() : 0; }

bool PlayingSound::IgnoreListenerPause() const {
  return AccessSource() && stream_->src()->ignore_listener_pause;
}

SharedClip PlayingSound::Clip() const {
  return stream() && stream_->src() ? stream_->src()->clip() : nullptr;
}

float PlayingSound::Pitch() const { return Access() ? stream_->pitch_self() : 1; }

SharedMixerGroup PlayingSound::MixerGroup() const {
  return AccessSource() ? stream_->src()->mixer_group : nullptr;
}

float PlayingSound::Time() const { return AccessSource() ? stream_->src()->time() : 0; }

float PlayingSound::Length() const { return Access() ? stream_->GetLength() : AudioStream::kShortestSeconds; }

float PlayingSound::TimeLeft() const {
  return Access() ? stream_->GetTimeLeft() : AudioStream::kShortestSeconds;
}

bool PlayingSound::TryGetSource(Ref<AudioSource>& source) const {
  // The caller's reference is overwritten in either case, so after a false result it is null and
  // holds no earlier source.
  source = Access() && stream_->container().IsPooled(*stream_) ? stream_->src() : nullptr;
  return static_cast<bool>(source);
}

// True means keep waiting. A handle without a sound also waits for as long as `IsValidPlay` is
// false.
bool PlayingSound::MoveNext() { return IsPlaying() || !AudioControllerBase::IsValidPlay(); }

}  // namespace Klemo::Audio
