#pragma once

#include <string>

namespace platform {

/// A new random (version 4) identifier in the usual 8-4-4-4-12 form of lower-case hexadecimal digits. Its
/// 122 random bits come from the system's entropy source, not from the dice: installs whose dice were seeded
/// alike must still be told apart.
std::string NewUniqueId();

}  // namespace platform
