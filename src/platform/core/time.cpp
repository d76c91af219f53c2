/*
 * Holds two running times in one static clock, which `Advance` moves once per call.
 * `TakeFixedStep` then lets a third time catch up with game time in equal steps. The sums are
 * doubles, so that small deltas still count after a long run.
 */
#include "platform/core/time.h"

#include <algorithm>

#include "platform/core/static.h"

namespace platform::Time {
namespace {

struct Clock {
  double now = 0;
  double unscaled_now = 0;
  double fixed_now = 0;
  double scene_loaded_at = 0;
  float delta = 0;
  float unscaled_delta = 0;
  float scale = 1;
  std::int64_t frame = 0;
};

Clock& TheClock() { return Static<Clock>::Get(); }

}  // namespace

float now() { return static_cast<float>(TheClock().now); }
float delta() { return TheClock().delta; }
float unscaled_now() { return static_cast<float>(TheClock().unscaled_now); }
float unscaled_delta() { return TheClock().unscaled_delta; }
float since_scene_load() { return static_cast<float>(TheClock().now - TheClock().scene_loaded_at); }
std::int64_t frame() { return TheClock().frame; }
float scale() { return TheClock().scale; }
// At 0 game time stands still, while unscaled time and the frame count go on.
void SetScale(float scale) { TheClock().scale = std::max(scale, 0.0f); }
double precise_now() { return TheClock().now; }
double precise_unscaled_now() { return TheClock().unscaled_now; }

void Advance(float elapsed_seconds) {
  Clock& clock = TheClock();
  clock.unscaled_delta = elapsed_seconds;
  // The cap comes before the scale: 1 second at scale 0.5 adds about 0.167 to game time, but 1 to
  // unscaled time.
  clock.delta = std::min(elapsed_seconds, kMaxDelta) * clock.scale;
  clock.unscaled_now += clock.unscaled_delta;
  clock.now += clock.delta;
  ++clock.frame;
}

bool TakeFixedStep() {
  Clock& clock = TheClock();
  // What is left over waits for later frames: at 0.05 seconds two steps are due, and 0.01 remains.
  if (clock.fixed_now + kFixedStep > clock.now) return false;
  clock.fixed_now += kFixedStep;
  return true;
}

void MarkSceneLoad() { TheClock().scene_loaded_at = TheClock().now; }

}  // namespace platform::Time
