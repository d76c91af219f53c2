/*
 * Runs one sound at a time on an audio source, from Play to its end. Play replaces the state of
 * the former sound, then either watches a single clip with a monitor routine or hands the clips to
 * a queue routine; both finish in CompleteStream. That goes through Stop, as an interruption does,
 * so OnStop runs at either kind of end and OnComplete only by way of CompleteStream. The stream
 * keeps its own volume, mute and pitch apart from the group's and combines the two when it sets
 * the source.
 */
#include "audio/audio_stream.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/audio_handler.h"
#include "audio/audio_sequence_stream.h"
#include "audio/audio_stream_container.h"
#include "framework/log/klemo_debug.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/runtime/utils.h"
#include "framework/settings/klemo_settings.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/ports/device.h"
#include "platform/scene/node.h"

namespace Klemo::Audio {
namespace {

std::string ListClips(const std::vector<SharedClip>& clips) {
  std::vector<std::string> names;
  for (const SharedClip& clip : clips) names.push_back(clip ? clip->name : "");
  return Utils::ConvertToString(names);
}

}  // namespace

AudioStream::AudioStream(AudioSource& src, AudioStreamContainer& container)
    : src_(src), container_(container) {
  src.play_on_wake = false;
}

PlayingSound AudioStream::Play(const AudioHandler& handler, bool firstOnly) {
  if (!src_) {
    KlemoDebug::Audio.Error("Play is called on null AudioSource");
    return PlayingSound::Empty();
  }
  OnComplete = handler.complete_action_;
  if (Device::facts().in_editor && handler.repeats_ < 0 && !OnComplete.empty()) {
    KlemoDebug::Audio.Error(wrongOnCompleteSubscribe);
  }
  OnStop.Clear();
  if (!handler.stop_action_.empty()) OnStop += {kUnowned, handler.stop_action_};

  ++sound_id_;
  playing_ = true;
  paused_ = false;
  // SetPitch reads this flag to decide on the time scale, so it has to be set first.
  src_->ignore_listener_pause = handler.ignore_pause_;
  SetOutputMixerGroup(handler.mixer_group_);
  SetPitch(handler.pitch_);
  // The last sound may have left the stream muted or faded to 0; its own values start afresh, and
  // the group's still apply.
  SetMute(false);
  SetVolume(handler.volume);

  if (firstOnly) {
    PlaySingle(handler);
  } else {
    PlaySequence(handler);
  }
  return PlayingSound(*this);
}

void AudioStream::PlaySingle(const AudioHandler& handler) {
  const SharedClip& clip = handler.audio_clips_.at(0);
  src_->loop = handler.loop;
  src_->SetClip(clip);
  // A start beyond the end wraps round: 7 seconds into a clip of 3 begins at 1.
  src_->SetTime(clip && handler.start_time_ > 0 ? std::fmod(handler.start_time_, clip->length()) : 0);
  src_->Play();
  if (!handler.loop && handler.managed_call_stop_) StartSoundStopMonitor();
  LogClip("Play");
}

void AudioStream::PlaySequence(const AudioHandler& handler) {
  // A source left looping by an earlier sound would never finish its first clip, and the queue
  // would wait there for good.
  src_->loop = false;
  src_->SetTime(0);
  sequence_playing_ = std::make_shared<AudioSequenceStream>(*this, handler);
  sequence_routine_ = CoroutineHandler::Start(sequence_playing_);
  if (KlemoDebug::Audio.IsEnabled())
    KlemoDebug::Audio.Log("Playing sequence {}", ListClips(handler.audio_clips_));
}

void AudioStream::Pause(bool paused) {
  if (!src_) return KlemoDebug::Audio.Error("Pause is called on null AudioSource");
  if (!playing_) return KlemoDebug::Audio.Error("Pause is called on non-playing AudioStream");
  if (std::exchange(paused_, paused) == paused) return;
  if (paused) {
    src_->Pause();
  } else {
    src_->Resume();
  }
}

void AudioStream::Stop() {
  if (!playing_) return;
  const auto self = shared_from_this();  // leaving the group would be the end of it
  KillFade();
  KillSequence();
  // A stream on a caller's own source leaves the group here; pooled ones stay for the next
  // request.
  if (!container_->IsPooled(*this)) container_->UnbindStream(*this);
  KillSoundStopMonitor();
  playing_ = false;
  paused_ = false;

  if (src_) {
    // Logged before the clip is taken off the source, as the message names it.
    LogClip("Stopped");
    src_->Stop();
    src_->SetClip(nullptr);
  } else {
    KlemoDebug::Audio.Log("Stop is called on null AudioSource");
  }
  // playing_ is already false, so a stop listener may start a new sound on this very stream.
  // Clearing OnComplete after the listeners would wipe the callbacks of that sound.
  OnComplete.Clear();
  OnStop.InvokeAndClear();
}

void AudioStream::Stop(float fade_duration) {
  // A fade on an idle stream would go on to silence the next sound that is given to it.
  if (!playing_) return;
  if (!src_) return Stop();
  // A clip that does not loop would end before a longer fade: 5 seconds asked with 2 left become
  // 2.
  if (!src_->loop) fade_duration = std::min(fade_duration, GetTimeLeft());
  SetSmoothVolume(fade_duration, 0, {this, [this] { Stop(); }});
}

void AudioStream::CompleteStream() {
  if (!playing_) return;
  // Stop clears the event, so it is copied first. The complete listeners run after those of
  // OnStop, when the sound already counts as over.
  const Event<> on_complete = OnComplete;
  LogClip("Completed");
  Stop();
  CatchedException::Guard("Audio On Complete", on_complete);
}

void AudioStream::SetVolume(float volume) {
  volume_self_ = volume;
  OnGroupVolume(container_->VolumeMultiplierForStreams());
}

void AudioStream::SetSmoothVolume(float duration, float target, Action<> callback) {
  KillFade();
  if (duration > 0) target = std::clamp(target, 0.0f, 1.0f);
  // A volume that is already there skips the routine but still calls back, which Stop with a fade
  // relies on.
  if (duration > 0 && volume_self_ != target) {
    smooth_volume_change_action_ = CoroutineHandler::Start(Fade(this, duration, target, std::move(callback)));
    return;
  }
  SetVolume(target);
  callback();
}

Routine AudioStream::Fade(Ref<AudioStream> stream, float duration, float target, Action<> callback) {
  const float speed = std::abs(stream->volume_self_ - target) / duration;
  while (stream->volume_self_ != target) {
    // A sound that ignores the pause fades in real time; with a time scale of 0 the scaled delta
    // would leave it stuck.
    const bool unscaled = stream->src_ && stream->src_->ignore_listener_pause;
    const float step = speed * (unscaled ? Time::unscaled_delta() : Time::delta());
    const float gap = target - stream->volume_self_;
    // The last step lands on the target itself, since the loop ends only when both are equal.
    stream->SetVolume(std::abs(gap) <= step ? target : stream->volume_self_ + std::copysign(step, gap));
    co_yield NextFrame();
  }
  // Emptied before the callback, which may be Stop: its KillFade must not stop the routine that is
  // calling it.
  stream->smooth_volume_change_action_ = {};
  callback();
}

void AudioStream::OnGroupVolume(float volume) {
  if (src_) src_->volume = volume_self_ * volume;
}

void AudioStream::SetMute(bool mute) {
  mute_self_ = mute;
  if (src_) src_->mute = mute || container_->IsMuted();
}

void AudioStream::SetPitch(float pitch) {
  pitch_self_ = pitch;
  if (!src_) return;
  // pitch_self_ stays unscaled, so this can be repeated every frame without adding up: 1.2 at a
  // time scale of 0.5 gives 0.6 each time.
  src_->pitch = container_->HandleTimeScale() && !src_->ignore_listener_pause ? pitch * Time::scale() : pitch;
}

void AudioStream::SetLoops(int count) {
  if (!src_) return;
  src_->loop = !IsSequence() && count < 0;
  if (IsSequence()) {
    sequence_playing_->repeats = count;
  } else if (count < 0) {
    // An endless clip has no end to watch for. A later finite count starts the monitor again.
    KillSoundStopMonitor();
  } else {
    if (count > 1) {
      LogClip(
          "Set repetitions not supported for started single play. Try set number of repetitions before Start "
          "playback.",
          true);
    }
    StartSoundStopMonitor();
  }
}

void AudioStream::SetOutputMixerGroup(SharedMixerGroup group) {
  if (src_) src_->mixer_group = std::move(group);
}

void AudioStream::StartSoundStopMonitor() {
  if (!sound_stop_monitor_.running()) sound_stop_monitor_ = CoroutineHandler::Start(MonitorEnd(this));
}

Routine AudioStream::MonitorEnd(Ref<AudioStream> stream) {
  // Not at once: a source that cannot play would end before its caller has even got a handle.
  co_yield NextFrame();
  const Routine end = std::make_shared<WaitForEndAudio>(stream);
  co_yield end;
  stream->CompleteStream();
}

void AudioStream::KillSoundStopMonitor() { CoroutineHandler::Stop(std::exchange(sound_stop_monitor_, {})); }

void AudioStream::KillFade() { CoroutineHandler::Stop(std::exchange(smooth_volume_change_action_, {})); }

void AudioStream::KillSequence() {
  CoroutineHandler::Stop(std::exchange(sequence_routine_, {}));
  sequence_playing_ = nullptr;
}

bool AudioStream::IsAttachedTo(const Ref<Node>& node) const { return src_ && &src_->node() == node.get(); }

int AudioStream::GetLoops() const {
  if (IsSequence()) return sequence_playing_->repeats;
  return src_ && src_->loop ? -1 : 0;
}

float AudioStream::GetTimeLeft() const {
  if (!playing_) return kShortestSeconds;
  if (IsSequence()) return sequence_playing_->length();
  if (!src_ || !src_->clip()) return kShortestSeconds;
  return src_->clip()->length() / pitch_self_ - src_->time();
}

float AudioStream::GetLength() const {
  if (IsSequence()) return sequence_playing_->length();
  return src_ && src_->clip() ? src_->clip()->length() / std::abs(pitch_self_) : 0;
}

std::string AudioStream::GetClipName() const {
  return src_ && src_->clip() ? src_->clip()->name : std::string();
}

bool AudioStream::IsPlayingClip(std::string_view name, bool searchInWholeSequence) const {
  if (!playing_) return false;
  const auto is_named = [&](const SharedClip& clip) { return clip && EqualsIgnoringCase(clip->name, name); };
  // The queue is searched in full, including clips that have already been played.
  if (searchInWholeSequence && IsSequence()) return std::ranges::any_of(sequence_playing_->clips(), is_named);
  return src_ && is_named(src_->clip());
}

void AudioStream::LogClip(std::string_view message, bool error) const {
  if (!error && !KlemoSettings::settings().audio_controller_debug) return;
  const std::string source = src_ ? src_->node().name() : "source is missing";
  Log::Write(error ? LogType::Error : LogType::Info,
             fmt::format("Audio: {} [{}] {}", source, GetClipName(), message));
}

}  // namespace Klemo::Audio
