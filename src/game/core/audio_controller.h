#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_controller_base.h"
#include "audio/audio_stream_container.h"

namespace Klemo {

/// The game's audio groups, by their place in the project settings.
enum class StreamGroup { FX = 0, VOICE = 1, MUSIC = 2, SHOP = 3 };

namespace AudioHandlerExtensions {

inline Audio::AudioStreamContainer& Container(StreamGroup group) {
  return Audio::AudioControllerBase::GetGroup(static_cast<int>(group));
}
inline Audio::AudioHandler& Group(Audio::AudioHandler& handler, StreamGroup group) {
  return handler.Group(static_cast<int>(group));
}
inline Audio::AudioHandler& SetGroup(Audio::AudioHandler& handler, StreamGroup group) {
  return Group(handler, group);
}

}  // namespace AudioHandlerExtensions

/// The audio service, in terms of the game's groups.
class AudioController : public Audio::AudioControllerBase {
 public:
  using PlayingSound = Audio::PlayingSound;
  using Clips = std::vector<Audio::SharedClip>;
  using Names = std::vector<std::string>;

  using AudioControllerBase::GetGroup;
  using AudioControllerBase::IsSoundPlaying;
  using AudioControllerBase::Release;
  using AudioControllerBase::StopSound;

  static Audio::AudioStreamContainer& GetGroup(StreamGroup group) {
    return AudioHandlerExtensions::Container(group);
  }

  static PlayingSound PlaySound(std::string_view snd_name, StreamGroup group = StreamGroup::FX,
                                float volume_override = 1, bool loop = false);
  static PlayingSound PlaySound(Audio::SharedClip clip, StreamGroup group, float volume_override = 1,
                                bool loop = false);
  /// One after another, with `intervals` seconds before each.
  static PlayingSound PlaySound(Clips clips, StreamGroup group, std::vector<float> intervals,
                                float volume_override = 1, bool loop = false);
  /// One after another, with `interval` seconds between each two.
  static PlayingSound PlaySound(const Names& snd_name, StreamGroup group, float interval,
                                float volume_override = 1, bool loop = false);

  /// Plays a name, a clip or a list of either on a source of the caller's. Returns the seconds that it takes.
  template <class Sound>
  static float PlaySound(const Sound& sound, StreamGroup group, Ref<AudioSource> custom_src,
                         float volume_override, bool loop, float pitch, Action<> on_complete) {
    Audio::AudioHandler request = Play(sound);
    Prepare(request, group, volume_override, loop).Pitch(pitch).OnComplete(std::move(on_complete));
    return request.Start(custom_src).TimeLeft();
  }

  /// An effect, unless it can be heard already.
  static void PlayUnlessPlaying(std::string_view snd_name);

  /// Returns how many sounds it stopped.
  static int StopSound(std::string_view snd_name, StreamGroup group) {
    return GetGroup(group).StopSound(snd_name);
  }
  static void Release(StreamGroup group) { GetGroup(group).Release(); }
  static bool IsSoundPlaying(std::string_view snd_name, StreamGroup group) {
    return GetGroup(group).IsSoundPlaying(snd_name);
  }

  static void SetStreamsVolume(StreamGroup group, float volume) { GetGroup(group).SetVolume(volume); }
  static void SetStreamsVolume(float volume, StreamGroup group) { SetStreamsVolume(group, volume); }
  static void SetStreamsVolume(float volume, bool is_music) {
    is_music ? SetMusicVolume(volume, false) : SetSoundsVolume(volume, false);
  }
  static float GetGroupVolume(StreamGroup group) { return GetGroup(group).Volume(); }
  static float GetStreamVolume(StreamGroup group) { return GetGroupVolume(group); }

  static void MuteStreams(StreamGroup group, bool param, bool save_settings) {
    GetGroup(group).Mute(param, save_settings);
  }
  static void EnableMusic(bool param) { MuteStreams(StreamGroup::MUSIC, !param, true); }

 private:
  static Audio::AudioHandler& Prepare(Audio::AudioHandler& request, StreamGroup group, float volume,
                                      bool loop);
};

namespace Audio::Common {

inline bool IsMusicLikeGroup(StreamGroup group) { return AudioController::GetGroup(group).IsMusicLike(); }
/// Whether the player's switch for this kind of group is off.
inline bool IsGroupSettingsMuted(StreamGroup group) {
  return AudioController::GetGroup(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX).IsMuted();
}
inline float GetGroupVolume(StreamGroup group) { return AudioController::GetGroupVolume(group); }
inline bool IsSoloGroup(StreamGroup group) { return AudioController::GetGroup(group).Solo(); }

}  // namespace Audio::Common

}  // namespace Klemo
