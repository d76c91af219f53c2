#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/ports/audio.h"

namespace host {

/// Sound through OpenAL Soft. There is one at a time.
class OpenAlAudio final : public platform::AudioPort {
 public:
  static constexpr int kLoopbackSampleRate = 44100;

  /// The system's loudspeaker. Null if there is none.
  static std::shared_ptr<OpenAlAudio> OpenSpeaker();
  /// A device that mixes only when `Mix` asks it to. Throws if it cannot be had.
  static std::shared_ptr<OpenAlAudio> OpenLoopback();
  ~OpenAlAudio() override;

  void Play(std::span<const platform::Voice> voices) override;
  void Suspend(bool suspended) override;

  /// Appends the next `seconds` of the loopback device's output, in one channel.
  void Mix(float seconds, std::vector<float>& samples);

 private:
  class Device;
  class Buffer;
  class Channel;

  explicit OpenAlAudio(std::unique_ptr<Device> device);

  std::shared_ptr<Buffer> BufferOf(const std::shared_ptr<const platform::AudioClip>& clip);

  std::unique_ptr<Device> device_;
  /// Those that a channel plays.
  std::vector<std::shared_ptr<Buffer>> buffers_;
  /// By the id of their voice.
  std::map<std::uint64_t, std::unique_ptr<Channel>> channels_;
};

}  // namespace host
