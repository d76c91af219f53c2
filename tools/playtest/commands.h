#pragma once

#include <string>

#include "playtest/phone.h"

namespace playtest {

/// Plays a fresh install through every screen, and writes a numbered PNG of each to `shots`.
void Tour(Phone& phone, const std::string& shots);
/// Opens every picture of the gallery and paints it to the end by tapping.
void PaintAll(Phone& phone);
/// Measures the game's speed, memory and drawing against a bare GL program, and prints them as one JSON
/// object. `self` is this program, run again for what is measured from a process's start.
void Bench(Phone& phone, const Setup& setup, const std::string& self);
/// One such measurement, in the process that `Bench` started.
void RunProbe(Phone& phone, const std::string& what);
/// The screen of the benchmark, unless another is asked for.
inline constexpr Size kBenchScreen{540, 1170};

}  // namespace playtest
