#pragma once

#include <cstddef>
#include <vector>

#include "audio/audio_stream.h"

namespace Klemo::Audio {

/// Waits until the source of a stream has finished its clip, and keeps its pitch in step with the time scale.
class WaitForEndAudio final : public Steps {
 public:
  explicit WaitForEndAudio(Ref<AudioStream> stream) : stream_(stream) {}

  bool MoveNext() override;
  void Reset() override {}

 private:
  Ref<AudioStream> stream_;
};

/// Plays the clips of a request one after another on a stream, with their pauses and repeats.
class AudioSequenceStream final : public Steps {
 public:
  AudioSequenceStream(AudioStream& stream, const AudioHandler& handler);

  bool MoveNext() override;
  Yield Current() const override { return current_; }
  void Reset() override;

  const std::vector<SharedClip>& clips() const { return clips_; }
  /// Of one pass, in seconds.
  float length() const { return length_; }

  /// The passes that are left, this one among them. A negative count is without end.
  int repeats;

 private:
  /// False when the last pass is over.
  bool Advance();
  void WaitOutInterval();
  void PlayNextClip();

  Ref<AudioStream> stream_;
  std::vector<SharedClip> clips_;
  std::vector<float> intervals_;
  float length_;
  std::size_t index_ = 0;
  bool delay_now_ = true;
  Yield current_;
};

}  // namespace Klemo::Audio
