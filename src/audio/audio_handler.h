#pragma once

#include <memory>
#include <optional>
#include <source_location>
#include <string_view>
#include <utility>
#include <vector>

#include "audio/playing_sound.h"
#include "framework/settings/audio_group_settings.h"

namespace Klemo::Audio {

/// A request to play one clip or a queue of them: chain settings onto it, then `Start` it. While its sound
/// plays, the settings that can still change are passed on to that sound.
class AudioHandler {
 public:
  /// A request without clips only calls back.
  AudioHandler() = default;
  AudioHandler(std::vector<SharedClip> audio_clips, std::source_location made_at);

  // These are refused once it has started.
  AudioHandler& Group(int index);
  AudioHandler& LikeVoice() { return Group(AudioGroupSettings::VOICE); }
  AudioHandler& LikeMusic() { return Group(AudioGroupSettings::MUSIC); }
  AudioHandler& IgnorePause(bool ignore = true);
  /// The seconds before each clip. One more than there are clips is a pause after the last.
  AudioHandler& Intervals(std::vector<float> seconds);
  /// Lengthens the intervals that it has.
  AudioHandler& AddIntervals(const std::vector<float>& seconds);
  /// Without duplicates, the request takes over the sound of its group that plays the same clip.
  AudioHandler& AllowDuplicate(bool allowed);
  AudioHandler& StartTime(float seconds);

  /// A negative volume means 1.
  AudioHandler& Volume(float value);
  AudioHandler& Loop(bool looping);
  /// How often it plays in all. A negative count is without end.
  AudioHandler& Loops(int count);
  AudioHandler& Pitch(float value);
  AudioHandler& MixerGroup(SharedMixerGroup group);
  AudioHandler& OnComplete(Action<> callback);
  AudioHandler& OnStop(Action<> callback);

  /// Has no effect: give the source to `Start`.
  AudioHandler& Source(Ref<AudioSource> /*custom_source*/) { return *this; }
  /// Nobody watches for the end of a single clip, so it counts as playing until it is stopped.
  AudioHandler& DisableManagedStopCall();
  /// Silences the editor's warning about a request that is never started.
  AudioHandler& DisableWarning();

  AudioHandler& SetVolume(float value) { return Volume(value); }
  AudioHandler& SetLoop(bool looping) { return Loop(looping); }
  AudioHandler& SetPitch(float value) { return Pitch(value); }
  AudioHandler& SetIgnorePause(bool ignore) { return IgnorePause(ignore); }
  AudioHandler& SetIntervals(std::vector<float> seconds) { return Intervals(std::move(seconds)); }
  AudioHandler& SetMixerGroup(SharedMixerGroup group) { return MixerGroup(std::move(group)); }

  bool Loop() const { return started() ? playing_sound_.Loop() : loop; }
  float Pitch() const { return started() ? playing_sound_.Pitch() : pitch_; }
  float Volume() const { return started() ? playing_sound_.Volume() : volume; }

  /// Starts a sound at every call: on `source` if there is one, else on a source of the group's pool.
  PlayingSound Start(Ref<AudioSource> source = nullptr);
  PlayingSound Play(Ref<AudioSource> source = nullptr) { return Start(source); }
  /// Starts a sound unless its own still plays.
  PlayingSound Playing() { return started() ? playing_sound_ : Start(); }
  PlayingSound Wait() { return Playing(); }
  /// A voice line. `talking` hears true now and false at its end. Nothing happens while the group is muted.
  std::optional<PlayingSound> StartPhrase(Action<bool> talking = {});
  /// Starts it if need be, and gives the seconds until it ends.
  explicit operator float();

  const std::vector<SharedClip>& audio_clips() const { return audio_clips_; }
  const std::vector<float>& intervals() const { return intervals_; }
  /// The seconds from the start to the end of the last clip, in one pass.
  float GetFullLength() const;

  // What a component may keep among its settings.
  bool loop = false;
  /// From 0 to 1.
  float volume = 1;
  int stream_group_id = AudioGroupSettings::FX;
  bool duplicates_allowed = true;

 private:
  friend class AudioSequenceStream;
  friend class AudioStream;
  struct StartReminder;

  bool started() const { return playing_sound_.IsPlaying(); }
  /// Logs an error if it is too late.
  bool MayChange(std::string_view field) const;
  PlayingSound StartSound(Ref<AudioSource> source);
  PlayingSound TakeOver(PlayingSound sound) const;

  bool ignore_pause_ = false;
  bool managed_call_stop_ = true;
  int repeats_ = 0;
  float pitch_ = 1;
  float start_time_ = 0;
  std::vector<float> intervals_;
  SharedMixerGroup mixer_group_;
  Event<> complete_action_;
  Event<> stop_action_;
  std::vector<SharedClip> audio_clips_;
  PlayingSound playing_sound_;
  std::shared_ptr<StartReminder> start_reminder_;
};

}  // namespace Klemo::Audio
