/*
 * Synthesises clips from scores and checks the samples themselves. The shipped scores must stay
 * within a range of loudness, start and end in silence if they play once, and join without a click
 * if they loop, which `ExpectSmoothSeam` judges with `BendAt`. Short inline scores check pitch,
 * timing and the complaints about mistakes.
 */
#include <algorithm>
#include <cmath>

#include "bake/sound/synthesiser.h"
#include "workbench.h"

namespace bake {
namespace {

using Samples = std::vector<int16_t>;

/// How sharply the wave bends at a sample, taking the clip as a ring. A click is a sharp bend.
int BendAt(const Samples& samples, size_t index) {
  // Adding `count` before subtracting keeps index 0 from wrapping below zero. The clip must not be
  // empty.
  const size_t count = samples.size();
  return std::abs(samples[(index + count - 1) % count] - 2 * samples[index % count] +
                  samples[(index + 1) % count]);
}

void ExpectSmoothSeam(const Samples& samples) {
  constexpr size_t kNearby = 100;
  int sharpest_nearby = 0;
  // Starts at 2, since counting 1 back from the end gives the last sample, whose bend spans the
  // seam and is itself under test.
  for (size_t i = 2; i < kNearby; ++i) {
    sharpest_nearby = std::max({sharpest_nearby, BendAt(samples, i), BendAt(samples, samples.size() - i)});
  }
  EXPECT_LE(std::max(BendAt(samples, 0), BendAt(samples, samples.size() - 1)), sharpest_nearby + 2);
}

TEST(Sound, ShippedClipsAreSoftAndNeverClick) {
  constexpr double kLongestLoopingEffectSeconds = 10;
  int tunes = 0;
  for (const fs::path& file : ListFiles(kAssets / "sounds")) {
    if (file.extension() != ".score") continue;
    for (const Score& score : ReadScores(ReadFile(kAssets / "sounds" / file))) {
      SCOPED_TRACE(score.name);
      const Samples samples = Synthesise(score);
      const auto [lowest, highest] = std::ranges::minmax(samples);
      // Negated as an `int`, for 32768 does not fit into a 16-bit sample.
      const double peak = std::max<int>(-lowest, highest) / 32768.0;
      EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.03), testing::Lt(0.5)));
      if (score.loop_seconds == 0) {
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        continue;
      }
      ExpectSmoothSeam(samples);
      const bool is_tune = score.loop_seconds > kLongestLoopingEffectSeconds;
      tunes += is_tune;
      EXPECT_TRUE(is_tune || peak < 0.1) << "a looping effect must be quiet";
    }
  }
  EXPECT_EQ(tunes, 4);
}

TEST(Sound, PlaysNotesAtTheirPitchAndTime) {
  // At 120 beats a minute two beats last a second, so the rest, A4, the second rest and C#5 take
  // seconds 0 to 3 in turn.
  const Samples samples = Synthesise(ReadScores("clip a\ntempo 120\npart flute 1 -:2 A4\n| - C#5").front());
  const auto count_waves = [&](int second) {
    int waves = 0;
    for (int i = second * kSamplesPerSecond; i < (second + 1) * kSamplesPerSecond - 1; ++i) {
      // A wave crosses zero upwards once.
      waves += samples.at(i) <= 0 && samples.at(i + 1) > 0;
    }
    return waves;
  };
  EXPECT_EQ(count_waves(0), 0);
  EXPECT_NEAR(count_waves(1), 440, 3);
  EXPECT_NEAR(count_waves(3), 554, 3);
}

TEST(Sound, RefusesAScoreWithAMistake) {
  const std::pair<std::string, std::string> cases[] = {
      {"part bell 1 C5", "line 1: expected \"clip\""},
      {"clip a\npart kazoo 1 C5", "line 2: \"kazoo\""},
      {"clip a\npart bell 1 H5", "\"H5\" is not a pitch"},
      {"clip a\npeak 3", "\"3\" is not a number from -60 to -1"},
      {"clip a\nloop 4\npart bell 1 C5 D5 E5", "do not fill a loop"},
      {"clip a", "no notes"},
  };
  for (const auto& mistake : cases)
    EXPECT_THAT([&] { ReadScores(mistake.first); }, Complains(mistake.second));
}

}  // namespace
}  // namespace bake
