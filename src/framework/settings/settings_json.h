#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/runtime/enum_names.h"
#include "framework/scenes/path_info.h"
#include "platform/core/json.h"

// Reads the framework's types from a settings asset. Like "json.h", it is only for source files.
namespace Klemo {

/// From a name or a number. Throws for a name that the enumeration does not have.
template <NamedEnum Enum>
Enum EnumFromJson(const Json& json) {
  if (!json.is_string()) return static_cast<Enum>(json.get<int>());
  const auto value = ParseEnum<Enum>(json.get<std::string>());
  if (!value) throw std::invalid_argument("Unknown name " + json.dump());
  return *value;
}

template <NamedEnum Enum>
void ReadEnum(const Json& object, const char* key, Enum& field) {
  if (object.contains(key)) field = EnumFromJson<Enum>(object[key]);
}

template <NamedEnum Enum>
void ReadEnum(const Json& object, const char* key, std::vector<Enum>& field) {
  if (!object.contains(key)) return;
  field.clear();
  for (const Json& element : object[key]) field.push_back(EnumFromJson<Enum>(element));
}

inline void from_json(const Json& json, PathInfo& path) {
  ReadField(json, "prefix", path.prefix);
  ReadField(json, "postfix", path.postfix);
}

}  // namespace Klemo
