/*
 * Decides whether the bonus may come, from the stored first day and a count of askings, and writes
 * both back on each call.
 */
#include "game/boosters/date_time_checker.h"

#include <chrono>

#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/saturating.h"
#include "platform/ports/device.h"
#include "platform/ports/preference_counts.h"
#include "platform/ports/preferences.h"

namespace Tintaro::DateTimeChecker {
namespace {

constexpr int kFreeAskings = 4;
constexpr int kFreeDays = 2;

/// When the rule was first asked; now if never, or if the stored moment is damaged.
DateTime FirstDay(DateTime now) {
  if (!Preferences::HasKey(kFirstDayKey)) return now;
  const std::string text = Preferences::GetString(kFirstDayKey);
  if (const std::optional<DateTime> stamp = DateTime::Parse(text)) return *stamp;
  Log::Warning("The first play day \"{}\" does not read as a date, and counts from now", text);
  return now;
}

}  // namespace

bool isCanActivateBonus() {
  const DateTime now = Device::Now();
  const DateTime stamp = FirstDay(now);
  int total = Preferences::GetCount(kDaysKey);
  // Whole days, rounded down: 47 hours give 1 and are not counted. At 2 days each asking adds one,
  // so the count runs 1, 2, 3 and passes, then 4 and fails. From 3 days on the second test passes
  // whatever the count.
  const auto days = std::chrono::duration_cast<std::chrono::days>(now - stamp).count();
  if (days > 1) Increment(total);
  Preferences::SetInt(kDaysKey, total);
  Preferences::SetString(kFirstDayKey, stamp.ToString());
  return total < kFreeAskings || days > kFreeDays;
}

}  // namespace Tintaro::DateTimeChecker
