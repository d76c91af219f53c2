#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/phone.h"

namespace playtest {

/// Seconds for which the player looks at what follows a step, before the screenshot.
inline constexpr float kLook = 1.5f;

/// One stop of the tour: what the player does, and the name of the screenshot that follows.
struct Stop {
  std::string shot;
  std::function<void(Phone&)> play;
};

/// The tour's stops, in order. Each leg is a list of its own, so that a new screen is one more leg.
std::vector<Stop> FirstRun();
std::vector<Stop> RateMe();
std::vector<Stop> Painting();
std::vector<Stop> Boosters();
std::vector<Stop> Menu();
std::vector<Stop> WaysBack();

}  // namespace playtest
