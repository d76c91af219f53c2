/*
 * Converts between ticks counted from the year 1, Unix time, calendar dates and a fixed-width
 * text. The conversions go through the offsets below, and Parse relies on ToString to check its
 * own result.
 */
#include "platform/core/date_time.h"

#include <fmt/core.h>

#include "platform/core/text.h"

namespace platform {
namespace {

using namespace std::chrono;

constexpr sys_days kYearOne = year(1) / 1 / 1;
constexpr TimeSpan kUnixEpoch = sys_days() - kYearOne;
// The first moment out of range, so the last valid tick is the one just before midnight at the end
// of 9999.
constexpr TimeSpan kEndOfTime = sys_days(year(10000) / 1 / 1) - kYearOne;

}  // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks >= kEndOfTime.count()) return std::nullopt;
  return DateTime(TimeSpan(ticks));
}

DateTime DateTime::FromUnixTime(TimeSpan since_1970) { return DateTime(kUnixEpoch + since_1970); }

DateTime DateTime::FromDate(int year, int month, int day) {
  return DateTime(sys_days(std::chrono::year(year) / month / day) - kYearOne);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // The exact length also keeps each substr below within the text.
  if (text.size() != std::string_view("2026-12-26 17:05:09").size()) return std::nullopt;
  const auto field = [text](int at, int digits) {
    // An unreadable field becomes 0 here and is left to the comparison below to refuse.
    return ParseNumber<int>(text.substr(at, digits)).value_or(0);
  };
  const DateTime parsed = FromDate(field(0, 4), field(5, 2), field(8, 2)) + hours(field(11, 2)) +
                          minutes(field(14, 2)) + seconds(field(17, 2));
  // Whatever was wrong with the text, such as the 31st of April, does not survive being written back.
  if (!FromTicks(parsed.ticks()) || parsed.ToString() != text) return std::nullopt;
  return parsed;
}

TimeSpan DateTime::unix_time() const { return since_year_one_ - kUnixEpoch; }

year_month_day DateTime::date() const { return kYearOne + floor<days>(since_year_one_); }

std::string DateTime::ToString() const {
  const year_month_day day = date();
  // Fractions of a second are dropped, so a value that is written and parsed again can come back
  // up to a second earlier.
  const hh_mm_ss clock(floor<seconds>(time_of_day()));
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(day.year()), unsigned(day.month()),
                     unsigned(day.day()), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

}  // namespace platform
