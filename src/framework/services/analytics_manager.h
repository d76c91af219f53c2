#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "framework/runtime/enum_names.h"
#include "platform/core/event.h"
#include "platform/scene/scene.h"

namespace Klemo {

/// The standard events, which are reported by their names.
enum class AnalyticsEvents {
  StartApplication = 0,
  CloseApplication = 1,
  LogScreen = 2,
  Promo = 3,
  VersionApplication = 4,
  Custom = 7,
  LevelComplete = 10,
  DownloadFromServer = 11,
  Notification = 12,
};

EnumNames<AnalyticsEvents> NamesOf(AnalyticsEvents);

/// Where every analytics event is reported. On a phone it goes on to the handlers of `OnLogEvent`; no
/// analytics service is known here. From its first use on, it also reports each change of scene.
namespace AnalyticsManager {

inline constexpr char kMessageField[] = "message";

/// The last alternative is a field without a value.
using Value = std::variant<int, std::int64_t, float, double, bool, std::string, std::monostate>;
/// In the order in which they were given.
using Fields = std::vector<std::pair<std::string, Value>>;

/// From 1 to 40 characters, given as a text or as an enumeration value.
struct EventName {
  EventName(const char* name) : text(name) {}
  EventName(std::string name) : text(std::move(name)) {}
  EventName(std::string_view name) : text(name) {}
  EventName(NamedEnum auto name) : text(NameOf(name)) {}

  std::string text;
};

void Log(const EventName& event_name, const Fields& fields = {});
void Log(const EventName& event_name, std::string field_name, Value value);
/// With the one field "message", unless `value` is empty. A template, so that a braced list means fields.
void Log(const EventName& event_name, const std::convertible_to<std::string_view> auto& value) {
  const std::string text(value);
  text.empty() ? Log(event_name) : Log(event_name, kMessageField, text);
}
/// Unpacks a message such as "level:5;time:1.5;free text". Throws if it gives a key twice.
void LogEvent(const EventName& event, std::string_view message = {});
void LogStartApplication();

Event<const std::string&, const Fields&>& OnLogEvent();
/// A handler may change the name under which a scene is reported. An empty one reports nothing.
Event<std::string&, Scene&>& OnScreenViewLog();

/// When positive, it is appended to the names of screens.
int game_mode();
void SetGameMode(int mode);

std::string ToString(const Value& value);

}  // namespace AnalyticsManager

}  // namespace Klemo
