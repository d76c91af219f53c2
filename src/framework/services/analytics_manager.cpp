/*
 * Checks analytics events and passes them to the handlers held in one shared Facade. The other Log
 * overloads and LogEvent end in the Log that takes fields; it checks the name, writes the event to
 * the debug log in the editor, and calls the handlers only on a mobile device. Creating the Facade
 * also subscribes ReportScreen to scene changes, and that function reports through the same Log.
 * Unpack reads fields from the text form `key:value;key:value`, and Pack writes that form for the
 * debug log.
 */
#include "framework/services/analytics_manager.h"

#include <algorithm>

#include "framework/log/klemo_debug.h"
#include "platform/core/static.h"
#include "platform/ports/device.h"
#include "platform/scene/scene_manager.h"

namespace Klemo {

EnumNames<AnalyticsEvents> NamesOf(AnalyticsEvents) {
  using enum AnalyticsEvents;
  static constexpr EnumName<AnalyticsEvents> kNames[] = {{StartApplication, "StartApplication"},
                                                         {CloseApplication, "CloseApplication"},
                                                         {LogScreen, "LogScreen"},
                                                         {Promo, "Promo"},
                                                         {VersionApplication, "VersionApplication"},
                                                         {Custom, "Custom"},
                                                         {LevelComplete, "LevelComplete"},
                                                         {DownloadFromServer, "DownloadFromServer"},
                                                         {Notification, "Notification"}};
  return kNames;
}

namespace AnalyticsManager {
namespace {

constexpr char kFieldSeparator = ';';
constexpr char kValueSeparator = ':';
constexpr int kLongestName = 40;
/// What is active between two scenes.
constexpr std::string_view kEmptyScene = "None";

void ReportScreen(const std::string& old_scene, const std::string& new_scene);

struct Facade {
  Facade() { SceneManager::OnActiveSceneChanged() += &ReportScreen; }

  Event<const std::string&, const Fields&> on_log;
  Event<std::string&, Scene&> on_screen_view;
  int game_mode = 0;
};

Facade& facade() { return Static<Facade>::Get(); }

void ReportScreen(const std::string&, const std::string& new_scene) {
  if (new_scene == kEmptyScene) return;
  // In game mode 2 the scene Level is reported as Level_2.
  std::string name = game_mode() > 0 ? fmt::format("{}_{}", new_scene, game_mode()) : new_scene;
  try {
    // Handlers work on a copy, so one that changes it and then throws leaves the name as it was.
    std::string renamed = name;
    facade().on_screen_view(renamed, SceneManager::active());
    name = renamed;
  } catch (const std::exception& e) {
    KlemoDebug::Analytics.Exception("OnScreenViewLog", e);
  }
  // The name travels as the `message` field, so the limit of 40 characters on event names does not
  // touch it.
  if (!name.empty()) Log(AnalyticsEvents::LogScreen, name);
}

bool HasValidLength(std::string_view name) {
  // Counts UTF-8 characters, not bytes: continuation bytes have the form 10xxxxxx and are passed
  // over, so a two-byte letter counts once.
  const auto characters = std::ranges::count_if(name, [](char byte) { return (byte & 0xC0) != 0x80; });
  if (characters >= 1 && characters <= kLongestName) return true;
  KlemoDebug::Analytics.Error("Invalid parameter name: Param names can be 1..{} characters long!",
                              kLongestName);
  return false;
}

bool HasValidCharacters(const std::string& name) {
  if (name.find_first_of(" :.") == name.npos) return true;
  KlemoDebug::Analytics.Error(
      "Invalid parameter name: Param names may only contain alphanumeric characters and underscores '_', and "
      "must start with an alphabetic character.\nName: {}",
      name);
  return false;
}

std::string Pack(const Fields& fields) {
  std::string packed;
  for (const auto& [key, value] : fields) {
    if (!packed.empty()) packed += kFieldSeparator;
    packed += key + kValueSeparator + ToString(value);
  }
  return packed;
}

// Only writes to the debug log, and stops at the first bad name. Its findings do not keep Log from
// going on with the event.
void ReviewInEditor(const std::string& name, const Fields& fields) {
  KlemoDebug::Analytics.Log("{} {}", name, Pack(fields));
  if (!HasValidCharacters(name)) return;
  for (const auto& [key, value] : fields) {
    if (!HasValidCharacters(key)) return;
  }
}

std::vector<std::string> Pieces(std::string_view text, char separator) {
  std::vector<std::string> pieces = Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

// `5` becomes an int and `1.5` a float. A sign or a letter makes it text, so `-5` stays a string,
// as does a number that ParseNumber turns down.
Value ParseValue(std::string_view text) {
  if (text.find_first_not_of("0123456789.") != text.npos) return std::string(text);
  if (Contains(text, ".")) {
    if (const auto real = ParseNumber<float>(text)) return *real;
  } else if (const auto integer = ParseNumber<int>(text)) {
    return *integer;
  }
  return std::string(text);
}

Fields Unpack(std::string_view message) {
  Fields fields;
  for (const std::string& part : Pieces(message, kFieldSeparator)) {
    const std::vector<std::string> pieces = Pieces(part, kValueSeparator);
    if (pieces.empty()) continue;
    const bool keyed = pieces.size() > 1;
    // A part without a colon goes under `message`, unparsed. Two such parts therefore clash like
    // any doubled key, and throw.
    const std::string key = keyed ? pieces[0] : kMessageField;
    if (std::ranges::count(fields, key, &Fields::value_type::first) > 0)
      throw std::invalid_argument("An analytics message gives this key twice: " + key);
    fields.emplace_back(key, keyed ? ParseValue(Trim(pieces[1])) : pieces[0]);
  }
  return fields;
}

}  // namespace

void Log(const EventName& event_name, const Fields& fields) {
  // Asked for before the checks, so even a rejected event creates the Facade and starts the
  // reports of scene changes.
  const auto& on_log = facade().on_log;
  if (!HasValidLength(event_name.text)) return;
  if (Device::facts().in_editor) ReviewInEditor(event_name.text, fields);
  if (!Device::facts().mobile()) return;
  try {
    on_log(event_name.text, fields);
  } catch (const std::exception& e) {
    KlemoDebug::Analytics.Exception("Log Event", e);
  }
}

void Log(const EventName& event_name, std::string field_name, Value value) {
  Log(event_name, {{std::move(field_name), std::move(value)}});
}

// Unpacks before Log checks anything, so a doubled key throws even where the event would not be
// sent.
void LogEvent(const EventName& event, std::string_view message) { Log(event, Unpack(message)); }

void LogStartApplication() { Log(AnalyticsEvents::StartApplication); }

Event<const std::string&, const Fields&>& OnLogEvent() { return facade().on_log; }

Event<std::string&, Scene&>& OnScreenViewLog() { return facade().on_screen_view; }

int game_mode() { return facade().game_mode; }

void SetGameMode(int mode) { facade().game_mode = mode; }

std::string ToString(const Value& value) {
  const auto write = []<class T>(const T& held) {
    // A field without a value gives an empty text; Pack then writes the key and a bare colon.
    if constexpr (std::is_same_v<T, std::monostate>) {
      return std::string();
    } else {
      return fmt::format("{}", held);
    }
  };
  return std::visit(write, value);
}

}  // namespace AnalyticsManager

}  // namespace Klemo
