#pragma once

#include "game/tintaro.h"

namespace Tintaro {

/// The play-day rule: whether the bonus character may come in this scene. It may during the first two days
/// after the rule was first asked, for three scenes during the third, and always from then on.
namespace DateTimeChecker {

inline constexpr char kFirstDayKey[] = "CurrentDay";
inline constexpr char kDaysKey[] = "TotalDayInGame";

/// Asked once per painting scene: each asking from the third day on counts.
bool isCanActivateBonus();

}  // namespace DateTimeChecker

}  // namespace Tintaro
