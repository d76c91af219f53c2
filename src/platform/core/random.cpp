#include "platform/core/random.h"

#include <random>

#include "platform/core/static.h"

namespace platform::Random {
namespace {

struct Dice {
  std::mt19937_64 engine;
};

// The standard fixes the engine's numbers but not those of its distributions, so none is used.
std::uint64_t Roll() { return Static<Dice>::Get().engine(); }

}  // namespace

void Seed(std::uint64_t seed) { Static<Dice>::Get().engine.seed(seed); }

float Value() { return static_cast<float>(Roll() >> 40) * 0x1p-24f; }

int Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Roll() % span));
}

float Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace platform::Random
