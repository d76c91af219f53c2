#pragma once

#include <string>
#include <string_view>

/// Numbers of things kept in the preferences, which a damaged or edited store may hold out of range.
namespace platform::Preferences {

/// One stored below 0 reads as 0.
int GetCount(std::string_view key, int fallback = 0);
/// Adds to a count, and stops at the largest `int` rather than overflowing.
void AddToCount(const std::string& key, int amount, int fallback = 0);

}  // namespace platform::Preferences
