#pragma once

#include <cstdint>
#include <string>

#include "playtest/phone.h"

namespace playtest {

/// How a run of kills goes.
struct KillRun {
  std::uint64_t seed = 1;
  int kills = 50;
};

/// Runs `self` as a painter on the data folder again and again, kills it with SIGKILL at a random moment of
/// its painting each time, and throws a `Failure` unless the store then opens undamaged and holds every part
/// that the painter had told of as saved. Prints its figures as it ends.
void Kills(const Setup& setup, const std::string& self, const KillRun& run);

/// Paints picture after picture by taps, and writes to the standard output the parts of the open picture's
/// record each time that a frame in which it was saved has ended. It never ends by itself.
void PaintOn(Phone& phone);

}  // namespace playtest
