#pragma once

#include <string>

#include "framework/klemo.h"

namespace Klemo::Audio {

/// How one group of sounds behaves.
struct AudioGroupSettings {
  // The indices of the standard groups.
  static constexpr int FX = 0;
  static constexpr int VOICE = 1;
  static constexpr int MUSIC = 2;

  static std::string GetDefaultNameGroup(int index) {
    if (index == FX) return "FX";
    if (index == VOICE) return "VOICE";
    if (index == MUSIC) return "MUSIC";
    return "Id " + std::to_string(index);
  }

  /// It follows the music switch rather than the sound switch.
  bool isMusicLike = false;
  /// A new sound stops the group's others.
  bool isSoloGroup = false;
  float volume_multiplier = 1;
};

}  // namespace Klemo::Audio
