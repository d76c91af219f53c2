#pragma once

#include <cstdint>

/// The one dice. The same seed gives the same numbers on every machine.
namespace platform::Random {

void Seed(std::uint64_t seed);

/// From 0 up to, but not including, 1.
float Value();
/// From `min` up to, but not including, `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace platform::Random
