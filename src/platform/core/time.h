#pragma once

#include <cstdint>

/// The one clock, in seconds. It moves only between frames. Game time obeys the time scale; unscaled time,
/// which is also the real time since start-up, does not.
namespace platform::Time {

inline constexpr float kFixedStep = 0.02f;
/// A hitch longer than this counts as this much game time.
inline constexpr float kMaxDelta = 1.0f / 3;

float now();
float delta();
float unscaled_now();
float unscaled_delta();
/// Game time since the active scene was loaded.
float since_scene_load();
std::int64_t frame();

float scale();
void SetScale(float scale);

/// The same clocks without the rounding of a float, for deadlines.
double precise_now();
double precise_unscaled_now();

// For the frame loop.
void Advance(float elapsed_seconds);
/// True once for each fixed step that is due.
bool TakeFixedStep();
void MarkSceneLoad();

}  // namespace platform::Time
