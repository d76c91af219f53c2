#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "audio/audio_stream.h"
#include "platform/ports/audio_source.h"

namespace Klemo::Audio {

/// A handle on one sound, to copy freely. It turns inert when that sound stops, and never reaches the next
/// sound of the same stream. A routine may `co_yield` it to wait for the end.
class PlayingSound final : public Steps {
 public:
  static PlayingSound Empty() { return {}; }

  PlayingSound() = default;
  /// Empty unless the stream is playing.
  explicit PlayingSound(AudioStream& stream);

  // Without a sound, these two call back in the next frame.
  /// Only for a sound that reaches its end.
  PlayingSound& OnComplete(Action<> callback);
  /// However the sound ends, and before `OnComplete`.
  PlayingSound& OnStop(Action<> callback);

  /// A negative volume means 1.
  PlayingSound& Volume(float volume);
  PlayingSound& FadeVolume(float target, float duration, Action<> callback = {});
  PlayingSound& Pitch(float pitch);
  PlayingSound& MixerGroup(SharedMixerGroup group);
  /// A negative count is without end.
  PlayingSound& Loops(int count);
  PlayingSound& Loop(bool loop) { return Loops(loop ? -1 : 0); }
  PlayingSound& Mute(bool mute);
  PlayingSound& Time(float seconds);
  PlayingSound& Pause(bool paused);
  void Stop() const;
  void Stop(float fade_duration) const;
  PlayingSound Wait() const { return *this; }

  /// True also while it is paused.
  bool IsPlaying() const { return stream() != nullptr; }
  bool IsSequence() const;
  bool IsPaused() const;
  float Volume() const;
  bool Mute() const;
  bool Loop() const { return Loops() < 0; }
  int Loops() const;
  bool IgnoreListenerPause() const;
  SharedClip Clip() const;
  float Pitch() const;
  SharedMixerGroup MixerGroup() const;
  // In seconds.
  float Time() const;
  float Length() const;
  float TimeLeft() const;
  explicit operator float() const { return TimeLeft(); }
  /// Only a source of the group's pool is given out.
  bool TryGetSource(Ref<AudioSource>& source) const;

  /// Lets go of the sound, which plays on.
  void Dispose() { stream_ = nullptr; }

  /// Waits for the sound, and then for any scene change that holds sound back.
  bool MoveNext() override;
  void Reset() override {}
  operator Yield() const { return Routine(std::make_shared<PlayingSound>(*this)); }

  /// All inert handles are equal.
  bool operator==(const PlayingSound& other) const { return stream() == other.stream(); }
  /// Whether both are the same live sound.
  bool Equals(const PlayingSound& other) const { return IsPlaying() && *this == other; }
  std::size_t GetHashCode() const { return std::hash<const AudioStream*>()(stream()); }

 private:
  /// Null once the sound has stopped.
  AudioStream* stream() const;
  /// The same, with a line in the log for a sound that is over.
  AudioStream* Access() const;
  AudioSource* AccessSource() const;

  Ref<AudioStream> stream_;
  std::uint64_t sound_id_ = 0;
  bool allow_warnings_ = false;
};

}  // namespace Klemo::Audio
