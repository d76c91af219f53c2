/*
 * Reads a stored count as at least 0 and adds to that, so -5 with 3 added is stored as 3.
 */
#include "platform/ports/preference_counts.h"

#include <algorithm>

#include "platform/core/saturating.h"
#include "platform/ports/preferences.h"

namespace platform::Preferences {

int GetCount(std::string_view key, int fallback) { return std::max(GetInt(key, fallback), 0); }

void AddToCount(const std::string& key, int amount, int fallback) {
  SetInt(key, SaturatingAdd(GetCount(key, fallback), amount));
}

}  // namespace platform::Preferences
