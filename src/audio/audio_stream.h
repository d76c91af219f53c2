#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/runtime/safe_event.h"
#include "platform/ports/audio_source.h"

namespace Klemo::Audio {

class AudioHandler;
class AudioSequenceStream;
class AudioStreamContainer;
class PlayingSound;

using SharedClip = std::shared_ptr<const AudioClip>;
using SharedMixerGroup = std::shared_ptr<const AudioMixerGroup>;

/// One audio source of a group. It plays one request at a time, a single clip or a queue, under the group's
/// volume, mute and time scale, and reports how the sound ends.
class AudioStream final : public Object, public std::enable_shared_from_this<AudioStream> {
 public:
  /// What a sound that does not play has left, so that nobody waits for no time at all.
  static constexpr float kShortestSeconds = 0.1f;
  static constexpr char wrongOnCompleteSubscribe[] =
      "You are trying to add a listener to the OnComplete event, while the sound is in the loop. Under these "
      "conditions, the event will never be triggered.\nYou can use the Onstop event that will be triggered "
      "when sound is interrupted.\nThe subscription will still be successful if you are confident that you "
      "are doing.";

  /// For `AudioStreamContainer::BindStream`.
  AudioStream(AudioSource& src, AudioStreamContainer& container);

  /// Plays the request's first clip, or else all of them as a queue.
  PlayingSound Play(const AudioHandler& handler, bool firstOnly);
  void Pause(bool paused);
  void Stop();
  void Stop(float fade_duration);
  /// Stops, and then reports that the sound reached its end.
  void CompleteStream();

  void SetVolume(float volume);
  void SetSmoothVolume(float duration, float target, Action<> callback);
  void OnGroupVolume(float volume);
  void SetMute(bool mute);
  void SetPitch(float pitch);
  void SetLoops(int count);
  void SetOutputMixerGroup(SharedMixerGroup group);

  void StartSoundStopMonitor();
  void KillSoundStopMonitor();

  /// Empty once the owner of the source has destroyed it.
  const Ref<AudioSource>& src() const { return src_; }
  explicit operator bool() const { return static_cast<bool>(src_); }
  AudioStreamContainer& container() const { return *container_; }
  bool IsAttachedTo(const Ref<Node>& node) const;
  /// Tells the sounds of this stream apart.
  std::uint64_t sound_id() const { return sound_id_; }
  bool playing() const { return playing_; }
  bool paused() const { return paused_; }
  // The stream's own values, before those of the group.
  bool mute_self() const { return mute_self_; }
  float volume_self() const { return volume_self_; }
  float pitch_self() const { return pitch_self_; }

  bool IsSequence() const { return sequence_playing_ != nullptr; }
  /// Negative for a sound without end.
  int GetLoops() const;
  float GetTimeLeft() const;
  float GetLength() const;
  std::string GetClipName() const;
  bool IsPlayingClip(std::string_view name, bool searchInWholeSequence) const;

  /// Unless it is an error, the message is written only while the settings ask for it.
  void LogClip(std::string_view message, bool error = false) const;

  // Both belong to the current sound, and are emptied when it stops.
  Event<> OnComplete;
  SafeEvent<> OnStop;

 private:
  void PlaySingle(const AudioHandler& handler);
  void PlaySequence(const AudioHandler& handler);
  void KillFade();
  void KillSequence();
  static Routine MonitorEnd(Ref<AudioStream> stream);
  static Routine Fade(Ref<AudioStream> stream, float duration, float target, Action<> callback);

  Ref<AudioSource> src_;
  Ref<AudioStreamContainer> container_;
  std::uint64_t sound_id_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool mute_self_ = false;
  float volume_self_ = 1;
  float pitch_self_ = 1;
  std::shared_ptr<AudioSequenceStream> sequence_playing_;
  RoutineHandle sequence_routine_;
  RoutineHandle sound_stop_monitor_;
  RoutineHandle smooth_volume_change_action_;
};

}  // namespace Klemo::Audio
