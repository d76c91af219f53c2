#pragma once

#include <cstdint>
#include <string>

/// The one dice. The same seed gives the same numbers on every machine.
namespace platform::Random {

void Seed(std::uint64_t seed);

/// From 0 up to, but not including, 1.
float Value();
/// From `min` up to, but not including, `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

/// A new identifier in the usual 8-4-4-4-12 form.
std::string Guid();

}  // namespace platform::Random
