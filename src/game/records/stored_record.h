#pragma once

#include <optional>
#include <string>

#include "game/tintaro.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/ports/preferences.h"

namespace Tintaro {

/// Reads the JSON object that the preferences hold under `key`, through the record's `from_json`. Nothing if
/// there is none; one that does not parse is logged, and counts as none. For source files only.
template <class Record>
std::optional<Record> LoadRecord(const std::string& key) {
  if (!Preferences::HasKey(key)) return std::nullopt;
  std::string reason = "it is not a JSON object";
  try {
    const std::optional<Json> json = ParseJson(Preferences::GetString(key));
    if (json && json->is_object()) return json->get<Record>();
  } catch (const Json::exception& failure) {
    reason = failure.what();
  }
  Log::Warning("The record \"{}\" is damaged, and counts as absent: {}", key, reason);
  return std::nullopt;
}

}  // namespace Tintaro
