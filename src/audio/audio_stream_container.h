#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/playing_sound.h"
#include "framework/runtime/safe_event.h"
#include "framework/settings/audio_group_settings.h"

namespace Klemo::Audio {

/// One group of sounds, such as the effects or the music. It has a volume and a mute of its own, and a pool
/// of streams that only grows and outlasts every scene.
class AudioStreamContainer final : public Object {
 public:
  /// Lets a listener add sounds that it plays outside the pool to a count. An empty name means any sound.
  using CounterCallback = Event<std::string_view, int&>;

  // The keys of the preferences; the group's name follows.
  static constexpr char settings_volume_pref[] = "klemogroupvolume";
  static constexpr char settings_muted_pref[] = "klemogroupmuted";

  AudioStreamContainer(const AudioGroupSettings& group_settings, std::string name);

  const std::string& name() const { return stream_type_name_; }
  bool IsMusicLike() const { return group_settings_.isMusicLike; }

  float Volume() const { return volume_; }
  void SetVolume(float volume, bool save_prefs = false);
  /// Fades, in steps, over `duration` seconds of real time.
  void SetVolume(float volume, float duration, bool save_prefs);
  float VolumeMultiplierForStreams() const { return volume_ * group_settings_.volume_multiplier; }

  bool IsMuted() const { return mute_; }
  void Mute(bool mute, bool save_prefs);

  /// Whether a new sound stops the others.
  bool Solo() const { return solo_playing_; }
  void SetSolo(bool solo) { solo_playing_ = solo; }
  /// Whether pitches follow the time scale.
  bool HandleTimeScale() const { return handle_time_scale_; }
  void SetHandleTimeScale(bool handle);

  /// Also stops the queues that have this clip in them. Returns how many sounds it stopped.
  int StopSound(std::string_view snd_name, float fade_duration = 0);
  void StopSounds(float fade_duration);
  void Release() { StopSounds(0); }

  bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false) const;
  bool IsSoundPlayingAny() const;
  std::optional<PlayingSound> GetPlaying(std::string_view snd_name) const;
  std::vector<PlayingSound> GetAllPlaying() const;

  // The pool.
  void OnPrepareNewSound();
  AudioStream& GetEmpty();
  /// A new stream of this group. Unless `source` is one of the pool's, it leaves the group when it stops.
  AudioStream& BindStream(AudioSource& source);
  void UnbindStream(const AudioStream& stream);
  bool IsPooled(const AudioStream& stream) const;

  CounterCallback OnSoundPlayingRequest;
  CounterCallback OnStopSound;
  /// With the volume after the group's multiplier.
  Event<float> OnGroupVolumeChanged;
  SafeEvent<bool> OnGroupMuted;

 private:
  using Streams = std::vector<std::shared_ptr<AudioStream>>;

  static Routine FadeVolume(Ref<AudioStreamContainer> group, float target, float duration);
  void ApplyVolume(float volume);
  void SaveVolume(float volume) const;
  /// The streams that play now. Stopping one runs callbacks, which may start and stop others.
  Streams Sounding() const;
  int Count(const CounterCallback& callback, std::string_view snd_name, int count) const;
  void WarnOfTooManyStreams() const;

  std::string stream_type_name_;
  AudioGroupSettings group_settings_;
  Ref<Node> src_parent_;
  Streams elements_;
  float volume_;
  bool handle_time_scale_ = false;
  bool mute_;
  bool solo_playing_;
  RoutineHandle fade_volume_action_;
};

}  // namespace Klemo::Audio
