/*
 * Strips character references from text, keeps an identifier for the installation, measures
 * elapsed time against stamps in the preferences and works out speeds. Whatever writes a
 * preference leaves the saving to NextFrameCall, so several writes in one frame share one save.
 */
#include "framework/runtime/utils.h"

#include "framework/runtime/next_frame_call.h"
#include "platform/core/encoding.h"
#include "platform/core/unique_id.h"
#include "platform/ports/preferences.h"

namespace Klemo::Utils {
namespace {

constexpr char kUserIdKey[] = "UID";

// A stored time is a signed 64-bit number: two marker bits, and below them the ticks in UTC.
constexpr std::uint64_t kTimeMarker = std::uint64_t{1} << 63;
// Clears both marker bits; with the top one set, the stored number is negative and would not serve
// as ticks.
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;

std::optional<DateTime> ReadStoredTime(std::string_view key) {
  const auto stored = ParseNumber<std::int64_t>(Preferences::GetString(key));
  // Text that does not parse counts as no stored time, which gives callers of HasTimePassed their
  // default.
  return stored ? DateTime::FromTicks(*stored & kTicksMask) : std::nullopt;
}

}  // namespace

std::string UnencodeHtml(std::string_view str) {
  std::string plain;
  while (true) {
    const std::size_t start = str.find("&#");
    // If no "&#" is found, this search starts at npos and fails too, so one test ends the loop; an
    // unterminated reference stays in the text. For "a&#39;b", start is 1 and end is 5, which
    // leaves "ab".
    const std::size_t end = str.find(';', start);
    if (end == str.npos) return plain.append(str);
    plain.append(str.substr(0, start));
    str.remove_prefix(end + 1);
  }
}

std::string Md5Sum(std::string_view strToEncrypt) { return Md5Hex(strToEncrypt); }

std::string GetUID() {
  if (!Preferences::HasKey(kUserIdKey)) {
    Preferences::SetString(kUserIdKey, NewUniqueId());
    NextFrameCall::SavePrefs();
  }
  return Preferences::GetString(kUserIdKey);
}

void SetCurrentTimeToPref(const std::string& prefKey) {
  const auto stored = static_cast<std::int64_t>(kTimeMarker | Device::UtcNow().ticks());
  Preferences::SetString(prefKey, std::to_string(stored));
  NextFrameCall::SavePrefs();
}

bool HasTimePassed(std::string_view prefKey, TimeSpan delay, bool defVal) {
  const std::optional<DateTime> stored = ReadStoredTime(prefKey);
  return stored ? Device::UtcNow() - *stored > delay : defVal;
}

bool HasTimePassed(std::string_view prefKey, double days, bool defVal) {
  // Half a day becomes 43200 seconds.
  return HasTimePassed(prefKey, FromSeconds(days * TotalSeconds(std::chrono::days(1))), defVal);
}

float CalcMultiplier(float current, float target, float duration) {
  // Going from 10 to 2 in 4 seconds gives 2, since the speed carries no direction.
  return duration == 0 ? 0 : std::abs(target - current) / duration;
}

float CalcMultiplier(Vec3 current, Vec3 target, float duration) {
  return CalcMultiplier(0, glm::distance(current, target), duration);
}

}  // namespace Klemo::Utils
