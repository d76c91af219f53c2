/*
 * Starts sounds in one of the game's groups. Each PlaySound overload here turns its names or clips
 * into a request with the base class's Play, passes it through Prepare for group, volume and
 * looping, and starts it. The request is a named local because Prepare takes and returns a
 * reference to it.
 */
#include "game/core/audio_controller.h"

namespace Klemo {

using Audio::AudioHandler;
using Audio::PlayingSound;

PlayingSound AudioController::PlaySound(std::string_view snd_name, StreamGroup group, float volume_override,
                                        bool loop) {
  AudioHandler request = Play(snd_name);
  return Prepare(request, group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(Audio::SharedClip clip, StreamGroup group, float volume_override,
                                        bool loop) {
  AudioHandler request = Play(std::move(clip));
  return Prepare(request, group, volume_override, loop).Start();
}

PlayingSound AudioController::PlaySound(Clips clips, StreamGroup group, std::vector<float> intervals,
                                        float volume_override, bool loop) {
  AudioHandler request = Play(std::move(clips));
  return Prepare(request, group, volume_override, loop).Intervals(std::move(intervals)).Start();
}

PlayingSound AudioController::PlaySound(const Names& snd_name, StreamGroup group, float interval,
                                        float volume_override, bool loop) {
  AudioHandler request = Play(snd_name);
  // The delays are sized by the request's clips, and front() on an empty list would be undefined.
  // Three clips with an interval of 0.5 wait 0, 0.5 and 0.5 seconds, so the first is not held
  // back.
  if (interval > 0 && !request.audio_clips().empty()) {
    std::vector<float> before_each(request.audio_clips().size(), interval);
    before_each.front() = 0;
    request.AddIntervals(before_each);
  }
  return Prepare(request, group, volume_override, loop).Start();
}

void AudioController::PlayUnlessPlaying(std::string_view snd_name) {
  // The defaults of PlaySound apply: the FX group, volume 1, no loop.
  if (!IsSoundPlaying(snd_name)) PlaySound(snd_name);
}

AudioHandler& AudioController::Prepare(AudioHandler& request, StreamGroup group, float volume, bool loop) {
  return AudioHandlerExtensions::Group(request, group).Volume(volume).Loop(loop);
}

}  // namespace Klemo
