/*
 * Checks a WAV file's chunks and keeps the whole file, with only the place and size of its sound
 * data noted. Samples are decoded from there on demand. Loading by path or folder reads resources
 * and ends in the same check, so all clips made here hold at least one sample per channel.
 */
#include "platform/ports/audio_clip.h"

#include "platform/core/log.h"
#include "platform/scene/resources.h"

namespace platform {
namespace {

constexpr std::string_view kEnding = ".wav";
constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
// Reaches just past the bits per sample, the last field read, at offset 14.
constexpr std::size_t kFormatBytes = 16;
constexpr std::uint32_t kPcm = 1;
// A lower bound above zero also keeps length() from dividing by zero.
constexpr std::uint32_t kMinSampleRate = 1'000;
constexpr std::uint32_t kMaxSampleRate = 384'000;

std::uint32_t LittleEndian(std::string_view bytes) {
  std::uint32_t number = 0;
  // Starts from the last byte, which is the highest: the bytes 44 AC give 0xAC44, or 44100. More
  // than four bytes would not fit.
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
    // substr shortens what runs past the end, so a smaller size means that the file was cut off.
    if (contents.size() < size) break;
    if (wav.substr(at, 4) == id) return contents;
    // Chunks are padded to an even size: one of 5 bytes takes up 8 + 5 + 1 = 14.
    at += kChunkHeaderBytes + size + size % 2;
  }
  return {};
}

std::int16_t DecodeSample(std::string_view bytes) {
  const auto raw = static_cast<int>(LittleEndian(bytes));
  // For 8 bits, 0 becomes -32768, 128 becomes 0 and 255 becomes 32512. For 16 bits the cast wraps
  // the upper half to negative, so 65535 becomes -1.
  return static_cast<std::int16_t>(bytes.size() == 1 ? (raw - 128) * 256 : raw);  // 8-bit sound is unsigned
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::string bytes) {
  const std::string_view wav = bytes;
  const std::string_view format = FindChunk(wav, "fmt ");
  const std::string_view data = FindChunk(wav, "data");
  const bool readable = format.size() >= kFormatBytes && LittleEndian(format.substr(0, 2)) == kPcm;
  const std::uint32_t channels = readable ? LittleEndian(format.substr(2, 2)) : 0;
  const std::uint32_t sample_rate = readable ? LittleEndian(format.substr(4, 4)) : 0;
  const std::uint32_t bits = readable ? LittleEndian(format.substr(14, 2)) : 0;
  // An unreadable format has left channels at 0 and fails here. The data must hold one sample for
  // each channel, which is 4 bytes for 16-bit stereo.
  if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || sample_rate < kMinSampleRate ||
      sample_rate > kMaxSampleRate || data.size() < bits / 8 * channels) {
    Log::Error("The sound {} is not a WAV file that can be played", name);
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->channels = static_cast<int>(channels);
  clip->sample_rate = static_cast<int>(sample_rate);
  // Kept as an offset, because moving the string may move its bytes. It has to be worked out
  // before that move, which ends the use of the views.
  clip->data_at_ = static_cast<std::size_t>(data.data() - wav.data());
  clip->data_bytes_ = data.size();
  clip->sample_bytes_ = bits / 8;
  clip->wav_ = std::move(bytes);
  return clip;
}

std::vector<std::int16_t> AudioClip::Samples() const {
  // An incomplete last group is dropped: 10 bytes of 16-bit stereo give 2 samples per channel, and
  // the last 2 bytes go unread.
  std::vector<std::int16_t> samples(static_cast<std::size_t>(sample_count() * channels));
  const std::string_view data = std::string_view(wav_).substr(data_at_, data_bytes_);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = DecodeSample(data.substr(i * sample_bytes_, sample_bytes_));
  return samples;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path) {
  auto bytes = Resources::LoadBytes(std::string(path).append(kEnding));
  return bytes ? FromWav(std::string(path.substr(path.rfind('/') + 1)), std::move(*bytes)) : nullptr;
}

std::vector<std::shared_ptr<const AudioClip>> AudioClip::LoadAll(std::string_view folder) {
  if (folder.ends_with('/')) folder.remove_suffix(1);
  std::vector<std::shared_ptr<const AudioClip>> clips;
  for (const std::string& entry : Resources::List(folder)) {
    const std::string path = fmt::format("{}/{}", folder, entry);
    // Whatever lacks the ending is taken for a folder and searched in turn.
    if (!path.ends_with(kEnding)) {
      for (auto& clip : LoadAll(path)) clips.push_back(std::move(clip));
    } else if (auto clip = Load(path.substr(0, path.size() - kEnding.size()))) {
      clips.push_back(std::move(clip));
    }
  }
  return clips;
}

}  // namespace platform
