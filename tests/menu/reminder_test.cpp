/*
 * Checks the reminder scheduled at each start of the game, through the list of pending
 * notifications. The first launch must leave one that is due a day later, and another launch must
 * replace it and not add a second.
 */
#include "game_support/game_test.h"
#include "integrations/notifications/native_notifications.h"
#include "platform/core/json.h"
#include "platform/ports/device.h"
#include "platform/ports/preferences.h"

namespace Tintaro {
namespace {

using namespace std::chrono_literals;

class Reminder : public support::GameTest {
 protected:
  static Json Pending() {
    // A missing list and an unreadable one both end as an empty value, so the tests' check of the
    // size fails cleanly.
    return ParseJson(Klemo::NativeNotifications::GetAllNotifications().value_or("")).value_or(Json());
  }
  static std::int64_t NowMillis() {
    // Measured from the Unix epoch in UTC, to match the reminder's targetTime.
    return std::chrono::duration_cast<std::chrono::milliseconds>(Device::UtcNow() -
                                                                 DateTime::FromUnixTime({}))
        .count();
  }
};

TEST_F(Reminder, EachStartLeavesOneReminderForADayLater) {
  LaunchToMenu();
  EXPECT_EQ(Preferences::GetInt("NofId", -1), 0);
  const Json first = Pending();
  ASSERT_EQ(first.size(), 1U) << first.dump();
  const Json& reminder = first[0];
  EXPECT_EQ(reminder["id"], 0);
  EXPECT_EQ(reminder["title"], "Colour the picture");
  EXPECT_EQ(reminder["message"], "Free colouring");
  EXPECT_EQ(reminder["intentInfo"], "OPEN_PUSH");
  EXPECT_EQ(reminder["backgroundName"], "ntf");
  EXPECT_EQ(reminder["visibleIcon"], 0);
  const std::int64_t due = reminder["targetTime"];
  constexpr std::int64_t kDayMillis = 24 * 3600 * 1000;
  // A day is 86,400,000 ms; the minute's leeway covers the time the launch itself takes.
  EXPECT_NEAR(due - NowMillis(), kDayMillis, 60'000);

  Skip(5h);
  Step();
  Kill();
  LaunchToMenu();
  const Json second = Pending();
  ASSERT_EQ(second.size(), 1U) << second.dump();
  // Starting five hours later must move the due time by the same 18,000,000 ms.
  EXPECT_NEAR(second[0]["targetTime"].get<std::int64_t>() - due, 5 * 3600 * 1000, 60'000);
}

}  // namespace
}  // namespace Tintaro
