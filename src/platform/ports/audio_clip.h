#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A sound in memory. One that comes from a loader is never empty.
struct AudioClip {
  /// Reads 8- or 16-bit PCM in one or two channels. Anything else is logged, and gives null.
  static std::shared_ptr<const AudioClip> FromWav(std::string name, std::string_view bytes);
  /// A resource, such as "Sounds/NonLanguage/click"; the clip is named after its last piece. Null if missing.
  static std::shared_ptr<const AudioClip> Load(std::string_view path);
  /// Every clip below a resource folder.
  static std::vector<std::shared_ptr<const AudioClip>> LoadAll(std::string_view folder);

  /// In each channel.
  int sample_count() const { return static_cast<int>(samples.size()) / channels; }
  /// In seconds.
  float length() const { return static_cast<float>(sample_count()) / sample_rate; }

  std::string name;
  int channels = 1;
  int sample_rate = 44100;
  /// The channels take turns.
  std::vector<std::int16_t> samples;
};

}  // namespace platform
