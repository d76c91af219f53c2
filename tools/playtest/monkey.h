#pragma once

#include <cstdint>
#include <string>

#include "playtest/phone.h"

namespace playtest {

/// How a monkey run goes.
struct MonkeyRun {
  std::uint64_t seed = 1;
  int events = 1000;
  /// Where each event is written, one a line; nowhere if empty. Two runs of one seed write the same file.
  std::string trace;
};

/// Plays the game at random, as a small child does, and throws a `Failure` that says why once something
/// breaks: an error or exception in the log, a transition or a stop of time that never ends, a booster count
/// below 0, or a painted part that was lost other than by starting the picture again.
void Monkey(Phone& phone, const MonkeyRun& run);

}  // namespace playtest
