/*
 * Finds clips by name, wraps them in AudioHandler requests, and controls the groups that sounds
 * play in. All calls share one State, created on first use, which restores the saved volume,
 * builds the groups from the settings and listens to the scene loader. A scene change releases the
 * groups that are not music-like and bars new sounds until the load is past its half. Most methods
 * pass a request on to the listener, for everything at once, or to the groups, for one kind of
 * sound.
 */
#include "audio/audio_controller_base.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "framework/localization/localization_manager.h"
#include "framework/log/klemo_debug.h"
#include "framework/runtime/utils.h"
#include "framework/scenes/scene_loader.h"
#include "framework/services/ads_interop.h"
#include "framework/settings/klemo_settings.h"
#include "framework/ui/canvas_constructor.h"
#include "platform/core/random.h"
#include "platform/core/static.h"
#include "platform/core/text.h"
#include "platform/ports/preferences.h"

namespace Klemo::Audio {
namespace {

using SceneManagement::SceneLoaderBase;

/// Below this master volume the adverts keep quiet too.
constexpr float kSilentVolume = 0.01f;
/// The share of a scene's load after which sounds may start again.
constexpr float kUnblockingProgress = 0.5f;

// Shared by music and voice, which both refuse duplicates; only group, volume and loop differ.
PlayingSound PlayOnce(AudioHandler request, int group, float volume, bool loop) {
  return request.Group(group).Volume(volume).AllowDuplicate(false).Loop(loop).Start();
}

/// One element, or none of an empty list.
template <class T>
std::vector<T> PickOne(const std::vector<T>& list) {
  if (list.empty()) return {};
  // Relies on Range leaving out its upper bound, since size() is one past the last index.
  return {list[Random::Range(0, static_cast<int>(list.size()))]};
}

void EnableMusic(CanvasConstructor::ChangeToggle&, bool enabled) {
  // The toggle says "enabled" and the group wants "muted", hence the negation. The false keeps
  // this choice out of the preferences.
  AudioControllerBase::GetGroup(AudioGroupSettings::MUSIC).Mute(!enabled, false);
}

}  // namespace

// Everything that the static methods share. Its constructor has side effects on the listener, the
// adverts and the scene events, so the moment of the first state() call matters.
struct AudioControllerBase::State {
  State() {
    const float volume = Preferences::GetFloat(main_volume_settings_pref, 1);
    AudioListener::SetVolume(volume);
    AudioListener::SetPaused(false);
    // A saved volume of 0.005 silences the adverts as well, while one of 0.02 does not.
    AdsInterop::SetMuteSounds(volume < kSilentVolume);

    for (const AudioGroupSettings& settings : KlemoSettings::settings().audio_groups) {
      // The size before the push is the index of the new group, so the first is named for 0.
      // GetGroup takes the same index, which ties the order of the settings to constants such as
      // MUSIC.
      const std::string name = AudioGroupSettings::GetDefaultNameGroup(static_cast<int>(groups.size()));
      groups.push_back(std::make_unique<AudioStreamContainer>(settings, name));
    }
    SceneLoaderBase::OnScreenObscured() += &OnSceneTransitionStart;
    SceneLoaderBase::OnLoadProgressChange() += &OnSceneLoadProgressChange;
  }

  std::vector<std::unique_ptr<AudioStreamContainer>> groups;
  // False while a scene change bars new sounds. IsValidPlay may set it back, so read it through
  // that method.
  bool valid_play = true;
};

AudioControllerBase::State& AudioControllerBase::state() { return Static<State>::Get(); }

AudioHandler AudioControllerBase::Play(std::string_view name, Caller caller) {
  SharedClip clip = GetSound(name);
  return clip ? AudioHandler({std::move(clip)}, caller) : AudioHandler();
}

// Builds a queue in which each clip has the pause that precedes it. Sound a, a pause of 0.5, sound
// b and a pause of 1 give the clips a and b with the intervals 0, 0.5 and 1; the last is there
// only because a pause ends the list. A name without a clip is dropped, but the pause before it is
// kept and added to the next.
AudioHandler AudioControllerBase::Play(const std::vector<std::string>& names, Caller caller) {
  if (names.empty()) {
    KlemoDebug::Audio.Error("ArgumentNull - Audio clip names can not be empty!");
    return {};
  }
  if (names.size() == 1) return Play(names.front(), caller);

  std::vector<SharedClip> clips;
  std::vector<float> intervals;
  float pause = 0;
  for (const std::string_view name : names) {
    if (name.starts_with(PAUSE)) {
      pause += ParseNumber<float>(name.substr(PAUSE.size())).value_or(0);
    } else if (SharedClip clip = GetSound(name)) {
      // Takes the pause collected so far and resets it to 0, so that it is not counted again for
      // the next clip.
      intervals.push_back(std::exchange(pause, 0));
      clips.push_back(std::move(clip));
    }
  }
  if (clips.empty()) {
    KlemoDebug::Audio.Error("No sound was found for a queue! Sound Names: {}", Utils::ConvertToString(names));
    return {};
  }
  if (pause > 0) intervals.push_back(pause);
  return AudioHandler(std::move(clips), caller).Intervals(std::move(intervals));
}

AudioHandler AudioControllerBase::Play(std::initializer_list<std::string> names, Caller caller) {
  return Play(std::vector(names), caller);
}

AudioHandler AudioControllerBase::Play(SharedClip clip, Caller caller) {
  // Wrapping the clip in a list leaves the null check to the overload below: a null clip makes a
  // list of one, which is not empty but has a null front.
  return Play(std::vector{std::move(clip)}, caller);
}

AudioHandler AudioControllerBase::Play(std::vector<SharedClip> clips, Caller caller) {
  if (clips.empty()) {
    KlemoDebug::Audio.Error("ArgumentNull - AudioClips can not be empty!");
    return {};
  }
  if (!clips.front()) {
    KlemoDebug::Audio.Error("You're trying to play a NULL AudioClip! Check it.");
    return {};
  }
  return {std::move(clips), caller};
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<std::string>& names, Caller caller) {
  // An empty list stays empty through PickOne, so Play reports it as an error and returns an empty
  // handler.
  return Play(PickOne(names), caller);
}

AudioHandler AudioControllerBase::PlayRandom(const std::vector<SharedClip>& clips, Caller caller) {
  return Play(PickOne(clips), caller);
}

PlayingSound AudioControllerBase::PlayMusic(std::string_view name, float volume, bool loop) {
  return PlayOnce(Play(name), AudioGroupSettings::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayMusic(SharedClip clip, float volume, bool loop) {
  return PlayOnce(Play(std::move(clip)), AudioGroupSettings::MUSIC, volume, loop);
}

PlayingSound AudioControllerBase::PlayVoice(std::string_view snd_name, float volume_override, bool loop) {
  return PlayOnce(Play(snd_name), AudioGroupSettings::VOICE, volume_override, loop);
}

// The listener's switches are touched only once the service has started, which restores them.

void AudioControllerBase::SetVolume(float volume, bool save_prefs) {
  state();
  AudioListener::SetVolume(volume);
  // A change that is not saved leaves the adverts' muting alone too, so it goes on following the
  // last saved volume.
  if (!save_prefs) return;
  Preferences::SetFloat(main_volume_settings_pref, volume);
  AdsInterop::SetMuteSounds(volume < kSilentVolume);
}

float AudioControllerBase::GetVolume() {
  state();
  return AudioListener::volume();
}

void AudioControllerBase::Pause(bool paused) {
  state();
  AudioListener::SetPaused(paused);
}

bool AudioControllerBase::IsPaused() {
  state();
  return AudioListener::paused();
}

void AudioControllerBase::SetSoundsVolume(float volume, bool save_prefs) {
  for (AudioStreamContainer& group : GetGroups(false)) group.SetVolume(volume, save_prefs);
}

void AudioControllerBase::SetMusicVolume(float volume, bool save_prefs) {
  for (AudioStreamContainer& group : GetGroups(true)) group.SetVolume(volume, save_prefs);
}

void AudioControllerBase::MuteAllStreams(bool mute, bool save_prefs) {
  for (const auto& group : state().groups) group->Mute(mute, save_prefs);
}

// False as soon as everything is muted at once, or when each group is muted by itself. With no
// groups at all it is false too.
bool AudioControllerBase::IsEnabledSounds() {
  return !IsMuted() &&
         std::ranges::any_of(state().groups, [](const auto& group) { return !group->IsMuted(); });
}

// Asks all groups, since the same sound may play in several, and returns the sum of what they
// stopped.
int AudioControllerBase::StopSound(std::string_view snd_name, float fade_duration) {
  int stopped = 0;
  for (const auto& group : state().groups) stopped += group->StopSound(snd_name, fade_duration);
  return stopped;
}

void AudioControllerBase::Release(bool leave_music) {
  if (!leave_music) {
    for (const auto& group : state().groups) group->Release();
    return;
  }
  for (AudioStreamContainer& group : GetGroups(false)) group.Release();
}

void AudioControllerBase::ReleaseLeaveMusic() { Release(true); }

bool AudioControllerBase::IsSoundPlaying(std::string_view snd_name, bool searchInWholeSequence) {
  return std::ranges::any_of(state().groups, [&](const auto& group) {
    return group->IsSoundPlaying(snd_name, searchInWholeSequence);
  });
}

void AudioControllerBase::ReleaseOnChangeScene(bool enabled) {
  // Creating the state attaches the handler. Without this call, a later first use would attach it
  // again after it had been switched off here.
  state();
  // Detached before it is attached, so enabling twice does not release the sounds twice. The
  // progress handler stays in place either way.
  SceneLoaderBase::OnScreenObscured() -= &OnSceneTransitionStart;
  if (enabled) SceneLoaderBase::OnScreenObscured() += &OnSceneTransitionStart;
}

bool AudioControllerBase::IsValidPlay() {
  bool& valid_play = state().valid_play;
  // Lifts the bar if no level is loading any more, so that a load which never reported enough
  // progress cannot keep sounds blocked for good.
  if (!valid_play && !SceneLoaderBase::IsLoadingLevel()) valid_play = true;
  return valid_play;
}

void AudioControllerBase::OnSceneTransitionStart() {
  ReleaseLeaveMusic();
  // Set after the release; from here on IsValidPlay answers false while the level loads.
  state().valid_play = false;
}

void AudioControllerBase::OnSceneLoadProgressChange(float percent) {
  // The comparison is strict: 0.5 still blocks and 0.51 unblocks. A lower value reported later
  // would block again.
  state().valid_play = percent > kUnblockingProgress;
}

// An index without a group throws std::out_of_range instead of giving null.
AudioStreamContainer& AudioControllerBase::GetGroup(int index) { return *state().groups.at(index); }

AudioControllerBase::Groups AudioControllerBase::GetGroups() {
  Groups groups;
  for (const auto& group : state().groups) groups.emplace_back(*group);
  return groups;
}

AudioControllerBase::FilterGroups AudioControllerBase::GetGroups(bool music_like) {
  return FilterGroups(music_like);
}

AudioControllerBase::FilterGroups::iterator::iterator(std::size_t index, bool filter_music)
    : index_(index), filter_music_(filter_music) {
  // The start itself may be of the wrong kind, so it is skipped at once. With groups that are
  // plain, music-like and plain, a walk over the plain ones visits 0 and 2 and stops at 3, which
  // equals end().
  SkipOthers();
}

// Must not be used on end(), whose index is one past the last group.
AudioStreamContainer& AudioControllerBase::FilterGroups::iterator::operator*() const {
  return *state().groups[index_];
}

AudioControllerBase::FilterGroups::iterator& AudioControllerBase::FilterGroups::iterator::operator++() {
  ++index_;
  SkipOthers();
  return *this;
}

void AudioControllerBase::FilterGroups::iterator::SkipOthers() {
  const auto& groups = state().groups;
  while (index_ < groups.size() && groups[index_]->IsMusicLike() != filter_music_) ++index_;
}

AudioControllerBase::FilterGroups::iterator AudioControllerBase::FilterGroups::end() const {
  // SkipOthers does nothing at this index, so a walk that runs out of matching groups arrives at
  // the same place.
  return {state().groups.size(), filter_music_};
}

SharedClip AudioControllerBase::GetSound(std::string_view snd_name) {
  return LocalizationManager::GetSound(snd_name);
}

void AudioControllerBase::AddMuteMusicToHiddenMenu(Node& parent) {
  // The toggle starts from the group's present state, so opening the menu does not change it.
  CanvasConstructor::AddToggle(parent, "Enable Music", !GetGroup(AudioGroupSettings::MUSIC).IsMuted(),
                               &EnableMusic);
}

}  // namespace Klemo::Audio
