/*
 * Makes OpenAL's sources match a list of voices that is handed over anew on each call of `Play`. A
 * voice seen for the first time gets a source, found again by the voice's id, and a decoded copy
 * of its clip, shared with other voices of that clip. What is no longer wanted is freed in the
 * same call. AL calls name no device but act on the current context, so the context is made
 * current before any source or buffer exists. The loopback device advances only as its output is
 * asked for.
 */
#include "host/audio/openal_audio.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace host {

using namespace platform;

namespace {

/// Discards what is written to the standard error stream, for as long as it exists.
class Hush {
 public:
  Hush() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  Hush(const Hush&) = delete;
  ~Hush() {
    dup2(stream_, STDERR_FILENO);
    close(stream_);
  }

 private:
  // Runs before the constructor's body, so the real stream is saved before its descriptor is
  // pointed elsewhere.
  int stream_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace

/// An open device with its context.
class OpenAlAudio::Device {
 public:
  /// Takes `device` over.
  Device(ALCdevice* device, const ALCint* attributes)
      : device_(device), context_(device ? alcCreateContext(device, attributes) : nullptr) {
    if (context_) alcMakeContextCurrent(context_);
  }
  Device(const Device&) = delete;
  ~Device() {
    // The order is OpenAL's: a context must not be current when it is destroyed, and a device
    // closes only once its contexts are gone.
    if (context_) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
  }

  bool usable() const { return context_ != nullptr; }
  ALCdevice* get() const { return device_; }

 private:
  ALCdevice* device_;
  ALCcontext* context_;
};

/// The device's copy of a clip, decoded for it. It is kept only while a voice plays it.
class OpenAlAudio::Buffer {
 public:
  explicit Buffer(const std::shared_ptr<const AudioClip>& clip) : clip_(clip) {
    alGenBuffers(1, &name_);
    // OpenAL copies the samples, so they need to live only until the constructor ends.
    const std::vector<std::int16_t> samples = clip->Samples();
    alBufferData(name_, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(std::span(samples).size_bytes()), clip->sample_rate);
  }
  Buffer(const Buffer&) = delete;
  ~Buffer() { alDeleteBuffers(1, &name_); }

  ALuint name() const { return name_; }
  /// Null once the game has let go of it.
  std::shared_ptr<const AudioClip> clip() const { return clip_.lock(); }

 private:
  // Weak, so that a sounding voice does not keep the game's clip in memory; the device's copy is
  // enough to play on.
  std::weak_ptr<const AudioClip> clip_;
  ALuint name_ = 0;
};

/// Plays one voice. Should the device run out of sources, the name stays 0 and the voice is not heard.
class OpenAlAudio::Channel {
 public:
  Channel(std::shared_ptr<Buffer> buffer, float position) : buffer_(std::move(buffer)) {
    alGenSources(1, &name_);
    alSourcei(name_, AL_BUFFER, static_cast<ALint>(buffer_->name()));
    // The position counts only here: later lists do not move a voice that already has its channel.
    alSourcef(name_, AL_SEC_OFFSET, position);
  }
  Channel(const Channel&) = delete;
  // The source goes before the member `buffer_` lets go, since OpenAL refuses to delete a buffer
  // that a source still holds.
  ~Channel() { alDeleteSources(1, &name_); }

  void Follow(const Voice& voice) {
    listed_ = true;
    ending_ = voice.ending;
    alSourcef(name_, AL_GAIN, voice.gain);
    alSourcei(name_, AL_LOOPING, voice.loop);
    // A source that has not started yet ignores the pause, so a voice first listed at speed 0
    // starts from its position once it gets a speed.
    if (voice.speed == 0) return alSourcePause(name_);
    alSourcef(name_, AL_PITCH, voice.speed);
    // A source that ran out is stopped, not initial, so it is not started again while its voice
    // stays listed. A voice that is already ending when first seen is not started either.
    if (State() == AL_PAUSED || (State() == AL_INITIAL && !ending_)) alSourcePlay(name_);
  }

  /// Asked once after each list of voices.
  bool StillWanted() { return std::exchange(listed_, false) || (ending_ && State() == AL_PLAYING); }

 private:
  ALint State() const {
    // Asking about the name 0 fails and leaves this value, so a voice without a source counts as
    // finished.
    ALint state = AL_STOPPED;
    alGetSourcei(name_, AL_SOURCE_STATE, &state);
    return state;
  }

  std::shared_ptr<Buffer> buffer_;
  ALuint name_ = 0;
  bool listed_ = false;
  bool ending_ = false;
};

std::shared_ptr<OpenAlAudio> OpenAlAudio::OpenSpeaker() {
  const Hush hush;  // without a sound card, the drivers fill a screen with their search for one
  auto device = std::make_unique<Device>(alcOpenDevice(nullptr), nullptr);
  return std::shared_ptr<OpenAlAudio>(device->usable() ? new OpenAlAudio(std::move(device)) : nullptr);
}

std::shared_ptr<OpenAlAudio> OpenAlAudio::OpenLoopback() {
  constexpr ALCint kAttributes[][2] = {{ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT},
                                       {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT},
                                       {ALC_FREQUENCY, kLoopbackSampleRate},
                                       {0, 0}};
  // The pairs lie in a row, so OpenAL reads them as one flat list that ends at the first zero.
  auto device = std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes[0]);
  if (!device->usable()) throw std::runtime_error("OpenAL has no loopback device");
  return std::shared_ptr<OpenAlAudio>(new OpenAlAudio(std::move(device)));
}

OpenAlAudio::OpenAlAudio(std::unique_ptr<Device> device) : device_(std::move(device)) {}

// Members go in reverse order of declaration: channels, then buffers, then the device, whose
// context the first two still need.
OpenAlAudio::~OpenAlAudio() = default;

void OpenAlAudio::Play(std::span<const Voice> voices) {
  for (const Voice& voice : voices) {
    auto& channel = channels_[voice.id];
    if (!channel) channel = std::make_unique<Channel>(BufferOf(voice.clip), voice.position);
    channel->Follow(voice);
  }
  // Channels go first, as they hold the buffers. A count of 1 then means that only this list has
  // the buffer; the other way round it would linger until the next call.
  std::erase_if(channels_, [](const auto& entry) { return !entry.second->StillWanted(); });
  std::erase_if(buffers_, [](const auto& buffer) { return buffer.use_count() == 1; });
}

void OpenAlAudio::Suspend(bool suspended) {
  (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_->get());
}

void OpenAlAudio::Mix(float seconds, std::vector<float>& samples) {
  // At 44100 samples a second, 0.01 seconds make 441 samples, each a single float as the output is
  // mono.
  const auto count = static_cast<ALCsizei>(std::lround(seconds * kLoopbackSampleRate));
  samples.resize(samples.size() + count);
  alcRenderSamplesSOFT(device_->get(), std::span(samples).last(count).data(), count);
}

std::shared_ptr<OpenAlAudio::Buffer> OpenAlAudio::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
  // A buffer whose clip is gone yields null here, so a new clip at the same address is never taken
  // for the old one.
  const auto found = std::ranges::find(buffers_, clip, &Buffer::clip);
  return found != buffers_.end() ? *found : buffers_.emplace_back(std::make_shared<Buffer>(clip));
}

}  // namespace host
