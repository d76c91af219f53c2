/*
 * Takes events from the analytics facade, converts their fields to typed parameters and passes
 * them to the analytics port. Subscribe attaches Log and draws whether this run reports screens;
 * Log reads that draw for each screen event. Names and texts are cut to a number of characters on
 * the way.
 */
#include "integrations/analytics/analytics_sink.h"

#include <algorithm>

#include "framework/services/remote_config.h"
#include "platform/core/random.h"

namespace Klemo::AnalyticsLog::AnalyticsFirebase {
namespace {

using AnalyticsManager::Fields;
using AnalyticsManager::kMessageField;

constexpr int kLongestName = 40;
constexpr int kLongestText = 100;

struct Sampling {
  bool collect_screen_view = true;
};

// Counts UTF-8 characters, not bytes, by skipping continuation bytes, so a cut never splits a
// character. With a count of 2, "aéb" gives "aé", which is three bytes.
std::string FirstCharacters(std::string_view text, int count) {
  const auto end =
      std::ranges::find_if(text, [&count](char byte) { return (byte & 0xC0) != 0x80 && count-- == 0; });
  return {text.begin(), end};
}

std::vector<AnalyticsParameter> ParametersOf(const Fields& fields) {
  std::vector<AnalyticsParameter> parameters;
  for (const auto& [name, value] : fields) parameters.push_back(GetParameter(name, value));
  return parameters;
}

std::vector<AnalyticsParameter> ScreenParametersOf(const Fields& fields) {
  const auto screen = std::ranges::find(fields, kMessageField, &Fields::value_type::first);
  // The message field supplies the screen name, so there is no screen event without it.
  if (screen == fields.end()) throw std::invalid_argument("A screen event needs the field \"message\"");
  std::vector<AnalyticsParameter> parameters = {
      {AnalyticsPort::kScreenClass, "game.scene"},
      {AnalyticsPort::kScreenName, AnalyticsManager::ToString(screen->second)}};
  for (const auto& [name, value] : fields) {
    // Already sent as the screen name, so it is not repeated as a parameter.
    if (name != kMessageField) parameters.push_back(GetParameter(name, value));
  }
  return parameters;
}

}  // namespace

void Subscribe() {
  platform::Log::Info("Initialize Klemo Firebase Services");
  // Removing first keeps a second call from forwarding every event twice.
  AnalyticsManager::OnLogEvent() -= &Log;
  AnalyticsManager::OnLogEvent() += &Log;
  RefreshCollectScreenViewEvent();
  RemoteConfig::Update(&RefreshCollectScreenViewEvent);
}

void RefreshCollectScreenViewEvent() {
  const int factor = RemoteConfig::GetInt(kScreenViewFactorKey, screenViewReduceFactor);
  // A factor of 1 or less always collects; with 4, only a draw of 0 does.
  Static<Sampling>::Get().collect_screen_view = factor <= 1 || Random::Range(0, factor) == 0;
}

bool collectScreenView() { return Static<Sampling>::Get().collect_screen_view; }

void Log(const std::string& event, const Fields& fields) {
  Guarded("the analytics sink", [&] {
    auto& service = GetPort<AnalyticsPort>();
    // A screen event with no fields goes out as an ordinary event. One with fields is dropped when
    // the draw said no.
    if (fields.empty() || event != NameOf(AnalyticsEvents::LogScreen)) {
      service.LogEvent(FirstCharacters(event, kLongestName), ParametersOf(fields));
    } else if (collectScreenView()) {
      service.LogEvent(AnalyticsPort::kScreenViewEvent, ScreenParametersOf(fields));
    }
  });
}

AnalyticsParameter GetParameter(const std::string& name, const AnalyticsManager::Value& value) {
  const auto convert = [&]<class T>(const T& held) -> AnalyticsParameter {
    if constexpr (std::is_same_v<T, std::monostate>) {
      return {name, std::int64_t{0}};
    } else if constexpr (std::signed_integral<T>) {
      // 2,147,483,647 passes and 2,147,483,648 throws, although the parameter itself holds 64
      // bits.
      if (!std::in_range<int>(held)) throw std::overflow_error("The field " + name + " does not fit 32 bits");
      return {name, std::int64_t{held}};
    } else if constexpr (std::floating_point<T>) {
      return {name, double{held}};
    } else {
      // Whatever is neither empty, a signed integer nor a floating-point number is sent as trimmed
      // text.
      return {name, FirstCharacters(Trim(AnalyticsManager::ToString(value)), kLongestText)};
    }
  };
  return std::visit(convert, value);
}

}  // namespace Klemo::AnalyticsLog::AnalyticsFirebase
