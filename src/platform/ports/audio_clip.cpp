#include "platform/ports/audio_clip.h"

#include <optional>

#include "platform/core/log.h"
#include "platform/scene/resources.h"

namespace platform {
namespace {

constexpr std::string_view kEnding = ".wav";
constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kFormatBytes = 16;
constexpr std::uint32_t kPcm = 1;
constexpr std::uint32_t kMinSampleRate = 1'000;
constexpr std::uint32_t kMaxSampleRate = 384'000;

std::uint32_t LittleEndian(std::string_view bytes) {
  std::uint32_t number = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    number = number << 8 | static_cast<std::uint8_t>(*byte);
  }
  return number;
}

/// Empty if the chunk is missing or cut short.
std::string_view FindChunk(std::string_view wav, std::string_view id) {
  if (wav.size() < kRiffHeaderBytes || !wav.starts_with("RIFF") || wav.substr(8, 4) != "WAVE") return {};
  for (std::size_t at = kRiffHeaderBytes; at + kChunkHeaderBytes <= wav.size();) {
    const std::size_t size = LittleEndian(wav.substr(at + 4, 4));
    const std::string_view contents = wav.substr(at + kChunkHeaderBytes, size);
    if (contents.size() < size) break;
    if (wav.substr(at, 4) == id) return contents;
    at += kChunkHeaderBytes + size + size % 2;
  }
  return {};
}

std::int16_t DecodeSample(std::string_view bytes) {
  const auto raw = static_cast<int>(LittleEndian(bytes));
  return static_cast<std::int16_t>(bytes.size() == 1 ? (raw - 128) * 256 : raw);  // 8-bit sound is unsigned
}

std::optional<AudioClip> DecodeWav(std::string_view wav) {
  const std::string_view format = FindChunk(wav, "fmt ");
  if (format.size() < kFormatBytes || LittleEndian(format.substr(0, 2)) != kPcm) return std::nullopt;
  const std::uint32_t channels = LittleEndian(format.substr(2, 2));
  const std::uint32_t sample_rate = LittleEndian(format.substr(4, 4));
  const std::uint32_t bits = LittleEndian(format.substr(14, 2));
  if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16)) return std::nullopt;
  if (sample_rate < kMinSampleRate || sample_rate > kMaxSampleRate) return std::nullopt;

  const std::string_view data = FindChunk(wav, "data");
  const std::size_t width = bits / 8;
  AudioClip clip{.channels = static_cast<int>(channels), .sample_rate = static_cast<int>(sample_rate)};
  clip.samples.resize(data.size() / (width * channels) * channels);
  if (clip.samples.empty()) return std::nullopt;
  for (std::size_t i = 0; i < clip.samples.size(); ++i)
    clip.samples[i] = DecodeSample({&data[i * width], width});
  return clip;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::string_view bytes) {
  auto clip = DecodeWav(bytes);
  if (!clip) {
    Log::Error("The sound {} is not a WAV file that can be played", name);
    return nullptr;
  }
  clip->name = std::move(name);
  return std::make_shared<AudioClip>(std::move(*clip));
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
  const auto bytes = Resources::LoadBytes(std::string(path).append(kEnding));
  return bytes ? FromWav(std::string(path.substr(path.rfind('/') + 1)), *bytes) : nullptr;
}

std::vector<std::shared_ptr<const AudioClip>> AudioClip::LoadAll(std::string_view folder) {
  if (folder.ends_with('/')) folder.remove_suffix(1);
  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (const std::string& entry : Resources::List(folder)) {
    const std::string path = fmt::format("{}/{}", folder, entry);
    if (!path.ends_with(kEnding)) {
      for (auto& clip : LoadAll(path)) clips.push_back(std::move(clip));
    } else if (auto clip = Load(path.substr(0, path.size() - kEnding.size()))) {
      clips.push_back(std::move(clip));
    }
  }
  return clips;
}

}  // namespace platform
