#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A sound in memory, kept as its file holds it and decoded only for the loudspeaker, which keeps its own
/// copy for as long as it plays. One that comes from a loader is never empty.
class AudioClip {
 public:
  /// Reads 8- or 16-bit PCM in one or two channels, and keeps `bytes`. Anything else is logged, and gives
  /// null.
  static std::shared_ptr<const AudioClip> FromWav(std::string name, std::string bytes);
  /// A resource, such as "Sounds/NonLanguage/click"; the clip is named after its last piece. Null if missing.
  static std::shared_ptr<const AudioClip> Load(std::string_view path);
  /// Every clip below a resource folder.
  static std::vector<std::shared_ptr<const AudioClip>> LoadAll(std::string_view folder);

  /// In each channel.
  int sample_count() const { return static_cast<int>(data_bytes_ / (sample_bytes_ * channels)); }
  /// In seconds.
  float length() const { return static_cast<float>(sample_count()) / sample_rate; }
  /// The channels take turns.
  std::vector<std::int16_t> Samples() const;

  std::string name;
  int channels = 1;
  int sample_rate = 44100;

 private:
  std::string wav_;
  std::size_t data_at_ = 0;
  std::size_t data_bytes_ = 0;
  std::size_t sample_bytes_ = 2;
};

}  // namespace platform
