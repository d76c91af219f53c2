#pragma once

#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_handler.h"
#include "audio/audio_stream_container.h"

namespace Klemo::Audio {

/// The audio service. It hands out play requests, keeps one group of sounds for each entry of the settings,
/// and holds sound back while a scene change is behind the fade. The game derives its own facade from it.
///
///     AudioControllerBase::Play({"three", "||0.5", "stars"}).LikeVoice().Start();
class AudioControllerBase {
 public:
  using Groups = std::vector<Ref<AudioStreamContainer>>;
  class FilterGroups;
  /// Where a request was made, for the editor's warning about one that is never started.
  using Caller = std::source_location;

  static constexpr char main_volume_settings_pref[] = "KlemoMainVolume";
  /// In a list of names, this followed by a number is a pause of that many seconds.
  static constexpr std::string_view PAUSE = "||";

  AudioControllerBase() = delete;

  // Requests. Several names or clips play one after another; a name without a clip is logged and left out.
  static AudioHandler Play(std::string_view name, Caller caller = Caller::current());
  static AudioHandler Play(const std::vector<std::string>& names, Caller caller = Caller::current());
  static AudioHandler Play(std::initializer_list<std::string> names, Caller caller = Caller::current());
  static AudioHandler Play(SharedClip clip, Caller caller = Caller::current());
  static AudioHandler Play(std::vector<SharedClip> clips, Caller caller = Caller::current());
  static AudioHandler PlayRandom(const std::vector<std::string>& names, Caller caller = Caller::current());
  static AudioHandler PlayRandom(const std::vector<SharedClip>& clips, Caller caller = Caller::current());

  // These start at once. A clip that the group plays already goes on, with the new volume and loop.
  static PlayingSound PlayMusic(std::string_view name, float volume = 1, bool loop = true);
  static PlayingSound PlayMusic(SharedClip clip, float volume = 1, bool loop = true);
  static PlayingSound PlayVoice(std::string_view snd_name, float volume_override = 1, bool loop = false);

  // The master volume.
  static void SetVolume(float volume, bool save_prefs);
  static float GetVolume();
  static void Mute(bool main_mute, bool save_prefs) { SetVolume(main_mute ? 0 : 1, save_prefs); }
  static bool IsMuted() { return GetVolume() == 0; }
  static void Pause(bool paused);
  static bool IsPaused();

  // Several groups at once. "Sounds" are the groups that are not like music.
  static void SetSoundsVolume(float volume, bool save_prefs);
  static void SetMusicVolume(float volume, bool save_prefs);
  static void MuteAllStreams(bool mute, bool save_prefs);
  static void EnableSounds(bool enable, bool save_prefs) { MuteAllStreams(!enable, save_prefs); }
  /// Whether anything at all could be heard.
  static bool IsEnabledSounds();

  /// Returns how many sounds it stopped.
  static int StopSound(std::string_view snd_name, float fade_duration = 0);
  static void Release(bool leave_music);
  static void ReleaseLeaveMusic();
  static bool IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence = false);

  /// Whether a scene change stops the sounds, as it does to begin with.
  static void ReleaseOnChangeScene(bool enabled);
  /// False from the moment a scene change covers the screen until its load is half done.
  static bool IsValidPlay();
  static void OnSceneTransitionStart();
  static void OnSceneLoadProgressChange(float percent);

  /// Throws if there is no such group.
  static AudioStreamContainer& GetGroup(int index);
  static Groups GetGroups();
  static FilterGroups GetGroups(bool music_like);
  static SharedClip GetSound(std::string_view snd_name);

  static void AddMuteMusicToHiddenMenu(Node& parent);

 private:
  struct State;

  static State& state();
};

/// The groups that are like music, or those that are not, each found as the walk reaches it.
class AudioControllerBase::FilterGroups {
 public:
  class iterator {
   public:
    iterator(std::size_t index, bool filter_music);

    AudioStreamContainer& operator*() const;
    iterator& operator++();
    bool operator==(const iterator& other) const { return index_ == other.index_; }

   private:
    void SkipOthers();

    std::size_t index_;
    bool filter_music_;
  };

  explicit FilterGroups(bool filter_music) : filter_music_(filter_music) {}

  iterator begin() const { return {0, filter_music_}; }
  iterator end() const;

 private:
  bool filter_music_;
};

}  // namespace Klemo::Audio
