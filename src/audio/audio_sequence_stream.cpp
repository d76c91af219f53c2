/*
 * Steps through a queue of clips as a routine: each MoveNext does one thing, an interval or a
 * clip, and leaves in current_ what has to pass before the next. After the last pass it completes
 * the stream, which reports the end.
 */
#include "audio/audio_sequence_stream.h"

#include <memory>

#include "audio/audio_handler.h"

namespace Klemo::Audio {

bool WaitForEndAudio::MoveNext() {
  if (!stream_ || !stream_->src()) return false;
  // Setting the stream's own pitch again lets SetPitch apply the time scale of this frame.
  stream_->SetPitch(stream_->pitch_self());
  return stream_->src()->playing() || stream_->src()->paused();
}

AudioSequenceStream::AudioSequenceStream(AudioStream& stream, const AudioHandler& handler)
    : repeats(handler.repeats_),
      stream_(stream),
      clips_(handler.audio_clips()),
      intervals_(handler.intervals()),
      length_(handler.GetFullLength()) {}

bool AudioSequenceStream::MoveNext() {
  current_ = NextFrame();
  if (!stream_) return false;
  if (stream_->src()) {
    // A pause that came between two clips holds the next one back.
    if (stream_->paused() || Advance()) return true;
  }
  stream_->CompleteStream();
  return false;
}

bool AudioSequenceStream::Advance() {
  // index_ is the clip to come, so after the last clip an extra interval still fits in here before
  // the pass ends.
  if (delay_now_ && index_ < intervals_.size()) {
    WaitOutInterval();
  } else if (index_ < clips_.size()) {
    PlayNextClip();
  } else if (repeats == 0 || repeats == 1) {
    return false;
  } else {
    // A count of 3 drops to 2 and 1 after the first two passes, and the third ends the queue.
    if (repeats > 0) --repeats;
    Reset();
  }
  return true;
}

void AudioSequenceStream::Reset() {
  index_ = 0;
  delay_now_ = true;
}

void AudioSequenceStream::WaitOutInterval() {
  const float seconds = intervals_[index_];
  current_ = stream_->src()->ignore_listener_pause ? Yield(WaitRealSeconds(seconds)) : WaitSeconds(seconds);
  delay_now_ = false;
}

void AudioSequenceStream::PlayNextClip() {
  const SharedClip& clip = clips_[index_++];
  delay_now_ = true;
  if (!clip) return;
  stream_->src()->SetClip(clip);
  stream_->src()->Play();
  // A source that cannot play still takes a frame, so that a queue never ends within its own start.
  if (stream_->src()->playing()) current_ = Routine(std::make_shared<WaitForEndAudio>(stream_));
}

}  // namespace Klemo::Audio
