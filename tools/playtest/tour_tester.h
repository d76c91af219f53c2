#pragma once

#include <vector>

#include "playtest/tour.h"

namespace playtest {

/// What a tester does with a build that has an access code: the settings in both languages, the developer
/// menu with its advert page and test overlay, and the tester window that opens a picture by its id.
std::vector<Stop> Testing();

}  // namespace playtest
