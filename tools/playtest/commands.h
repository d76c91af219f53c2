#pragma once

#include <string>

#include "playtest/phone.h"

namespace playtest {

/// Plays a fresh install through every screen, and writes a numbered PNG of each to `shots`.
void Tour(Phone& phone, const std::string& shots);
/// Opens every picture of the gallery and paints it to the end by tapping.
void PaintAll(Phone& phone);

}  // namespace playtest
