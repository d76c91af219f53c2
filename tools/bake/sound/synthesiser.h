#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/sound/score.h"

namespace bake {

inline constexpr int kSamplesPerSecond = 22050;

/// Plays a score, scaled to its peak. In a loop, what rings on past the end sounds at the start, so the
/// seam is a moment like any other.
std::vector<int16_t> Synthesise(const Score& score);

/// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(const std::vector<int16_t>& samples);

}  // namespace bake
