/*
 * Manages the streams of one sound group and the volume, mute and time scale they share. A new
 * sound gets an idle stream of the pool or a new one, while a stream bound to a caller's source
 * belongs to the group just until it stops. Changes of the group's volume and mute are pushed to
 * the streams, which combine them with their own values. Code that stops sounds walks the copy
 * made by Sounding, because a stop can take streams out of elements_ and its listeners can add
 * others.
 */
#include "audio/audio_stream_container.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/log/klemo_debug.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/runtime/next_frame_call.h"
#include "platform/ports/device.h"
#include "platform/ports/preferences.h"
#include "platform/scene/node.h"

namespace Klemo::Audio {
namespace {

constexpr float kFadeStepSeconds = 0.2f;
/// Lets the last step of a fade absorb the rounding of those before it.
constexpr float kFadeStepSlack = 1.001f;
constexpr std::size_t kStreamsWorthAWarning = 15;

}  // namespace

// Volume and mute start from the preferences stored under the group's name; without a stored
// volume it is 1, and only a stored 1 mutes. The initialisers read stream_type_name_, since name
// has been moved from.
AudioStreamContainer::AudioStreamContainer(const AudioGroupSettings& group_settings, std::string name)
    : stream_type_name_(std::move(name)),
      group_settings_(group_settings),
      src_parent_(Node::Create(fmt::format("[{}] AudioSources", stream_type_name_))),
      volume_(Preferences::GetFloat(settings_volume_pref + stream_type_name_, 1)),
      mute_(Preferences::GetInt(settings_muted_pref + stream_type_name_) == 1),
      solo_playing_(group_settings.isSoloGroup) {
  src_parent_->MakePersistent();
}

void AudioStreamContainer::SetVolume(float volume, bool save_prefs) {
  if (save_prefs) SaveVolume(volume);
  ApplyVolume(volume);
  volume_ = volume;
}

void AudioStreamContainer::SetVolume(float volume, float duration, bool save_prefs) {
  if (duration <= 0) return SetVolume(volume, save_prefs);
  // The target is saved at once, so a fade that is cut short does not leave a value from halfway
  // in the preferences.
  if (save_prefs) SaveVolume(volume);
  CoroutineHandler::Stop(fade_volume_action_);
  fade_volume_action_ = CoroutineHandler::Start(FadeVolume(this, std::clamp(volume, 0.0f, 1.0f), duration));
}

Routine AudioStreamContainer::FadeVolume(Ref<AudioStreamContainer> group, float target, float duration) {
  // From 1 to 0 in 2 seconds this is 0.1 for each step of 0.2 seconds, so ten steps.
  const float step = std::abs(group->volume_ - target) / duration * kFadeStepSeconds;
  while (group->volume_ != target) {
    const float gap = target - group->volume_;
    group->volume_ =
        std::abs(gap) <= step * kFadeStepSlack ? target : group->volume_ + std::copysign(step, gap);
    group->ApplyVolume(group->volume_);
    // Real seconds let the fade go on while game time stands still.
    co_yield WaitRealSeconds(kFadeStepSeconds);
  }
  group->fade_volume_action_ = {};
}

void AudioStreamContainer::ApplyVolume(float volume) {
  const float effective = volume * group_settings_.volume_multiplier;
  for (const auto& stream : elements_) stream->OnGroupVolume(effective);
  CatchedException::Guard("Audio group " + name(), [&] { OnGroupVolumeChanged(effective); });
}

void AudioStreamContainer::SaveVolume(float volume) const {
  Preferences::SetFloat(settings_volume_pref + name(), volume);
  NextFrameCall::SavePrefs();
}

void AudioStreamContainer::Mute(bool mute, bool save_prefs) {
  mute_ = mute;
  if (save_prefs) {
    Preferences::SetInt(settings_muted_pref + name(), mute ? 1 : 0);
    NextFrameCall::SavePrefs();
  }
  // Handing each stream its own flag makes it work out its source's mute again with the new state
  // of the group; a stream muted by itself stays muted.
  for (const auto& stream : elements_) stream->SetMute(stream->mute_self());
  OnGroupMuted.Invoke(mute);
}

void AudioStreamContainer::SetHandleTimeScale(bool handle) {
  handle_time_scale_ = handle;
  for (const auto& stream : elements_) {
    // Takes the time scale out at once. When it is switched on, streams that are watched to their
    // end get it back with the next SetPitch.
    if (*stream) stream->src()->pitch = stream->pitch_self();
  }
}

int AudioStreamContainer::StopSound(std::string_view snd_name, float fade_duration) {
  if (snd_name.empty()) return 0;
  KlemoDebug::Audio.Log("StopSound {} with fade {}", snd_name, fade_duration);
  int count = 0;
  for (const auto& stream : Sounding()) {
    if (!stream->IsPlayingClip(snd_name, true)) continue;
    stream->Stop(fade_duration);
    ++count;
  }
  return Count(OnStopSound, snd_name, count);
}

void AudioStreamContainer::StopSounds(float fade_duration) {
  const int count = static_cast<int>(elements_.size());
  for (const auto& stream : Sounding()) stream->Stop(fade_duration);
  Count(OnStopSound, {}, count);
}

bool AudioStreamContainer::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) const {
  if (snd_name.empty()) return false;
  const auto plays_it = [&](const auto& stream) {
    return stream->IsPlayingClip(snd_name, searchInWholeSequence);
  };
  return std::ranges::any_of(elements_, plays_it) || Count(OnSoundPlayingRequest, snd_name, 0) > 0;
}

bool AudioStreamContainer::IsSoundPlayingAny() const {
  return std::ranges::any_of(elements_, &AudioStream::playing) || Count(OnSoundPlayingRequest, {}, 0) > 0;
}

std::optional<PlayingSound> AudioStreamContainer::GetPlaying(std::string_view snd_name) const {
  if (snd_name.empty()) return std::nullopt;
  for (const auto& stream : elements_) {
    if (stream->IsPlayingClip(snd_name, true)) return PlayingSound(*stream);
  }
  return std::nullopt;
}

std::vector<PlayingSound> AudioStreamContainer::GetAllPlaying() const {
  std::vector<PlayingSound> sounds;
  for (const auto& stream : Sounding()) sounds.emplace_back(*stream);
  return sounds;
}

void AudioStreamContainer::OnPrepareNewSound() {
  if (!solo_playing_) return;
  int count = static_cast<int>(elements_.size());
  for (const auto& stream : Sounding()) {
    // A sound with complete listeners keeps playing even in a solo group, because Stop would drop
    // them uncalled.
    if (stream->OnComplete.empty()) {
      stream->Stop();
      continue;
    }
    --count;
    KlemoDebug::Audio.Error(
        "[{}] Sound {} cannot be stopped due to SOLO playback, as it has listeners for OnComplete.", name(),
        stream->GetClipName());
  }
  Count(OnStopSound, {}, count);
}

AudioStream& AudioStreamContainer::GetEmpty() {
  for (const auto& stream : elements_) {
    if (IsPooled(*stream) && !stream->playing()) return *stream;
  }
  // The size is tested before the new stream is added, so the warning first comes with 16 streams
  // there and a 17th on its way.
  if (Device::facts().in_editor && elements_.size() > kStreamsWorthAWarning) WarnOfTooManyStreams();
  KlemoDebug::Audio.Log("Creating new stream on group {}", name());
  return BindStream(src_parent_->Add<AudioSource>());
}

AudioStream& AudioStreamContainer::BindStream(AudioSource& source) {
  // The stream lives on the heap, so the reference holds while elements_ grows; it ends when the
  // last owner lets go, which may be UnbindStream.
  return *elements_.emplace_back(std::make_shared<AudioStream>(source, *this));
}

void AudioStreamContainer::UnbindStream(const AudioStream& stream) {
  std::erase_if(elements_, [&](const auto& element) { return element.get() == &stream; });
}

bool AudioStreamContainer::IsPooled(const AudioStream& stream) const {
  // Sources of the pool sit on src_parent_. One that has been destroyed no longer counts, so its
  // stream is removed when it stops.
  return stream.IsAttachedTo(src_parent_);
}

AudioStreamContainer::Streams AudioStreamContainer::Sounding() const {
  Streams sounding = elements_;
  std::erase_if(sounding, [](const auto& stream) { return !stream->playing(); });
  return sounding;
}

int AudioStreamContainer::Count(const CounterCallback& callback, std::string_view snd_name, int count) const {
  if (!callback.empty()) CatchedException::Guard("Audio group " + name(), [&] { callback(snd_name, count); });
  return count;
}

void AudioStreamContainer::WarnOfTooManyStreams() const {
  std::string list;
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    // The number is the place in elements_, so idle streams leave gaps in the list.
    if (elements_[i]->playing()) list += fmt::format("{}. {}\n", i, elements_[i]->GetClipName());
  }
  KlemoDebug::Audio.Error(
      "Too many [{}] sound streams are created for {} group.\nIt is recommended to take measures to reduce "
      "their number.\nList active streams now:\n{}",
      elements_.size(), name(), list);
}

}  // namespace Klemo::Audio
