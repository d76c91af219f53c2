#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A span of calendar time, in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// A reading of a calendar and its clock, as ticks since the start of the year 1. It does not know its zone.
class DateTime {
 public:
  DateTime() = default;

  /// Nothing outside the years 1 to 9999.
  static std::optional<DateTime> FromTicks(std::int64_t ticks);
  static DateTime FromUnixTime(TimeSpan since_1970);
  static DateTime FromDate(int year, int month, int day);
  /// Reads what `ToString` writes.
  static std::optional<DateTime> Parse(std::string_view text);

  std::int64_t ticks() const { return since_year_one_.count(); }
  TimeSpan unix_time() const;
  std::chrono::year_month_day date() const;
  TimeSpan time_of_day() const { return since_year_one_ % std::chrono::days(1); }
  DateTime midnight() const { return *this - time_of_day(); }

  /// "2026-12-26 17:05:09", whatever the locale.
  std::string ToString() const;

  DateTime operator+(TimeSpan span) const { return DateTime(since_year_one_ + span); }
  DateTime operator-(TimeSpan span) const { return DateTime(since_year_one_ - span); }
  TimeSpan operator-(DateTime earlier) const { return since_year_one_ - earlier.since_year_one_; }
  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(TimeSpan since_year_one) : since_year_one_(since_year_one) {}

  TimeSpan since_year_one_{};
};

inline double TotalSeconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }
inline TimeSpan FromSeconds(double seconds) {
  return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

}  // namespace platform
