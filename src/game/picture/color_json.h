#pragma once

#include "platform/core/color.h"
#include "platform/core/json.h"

// A colour in a record. Like "json.h", this is only for source files.
namespace platform {

inline void to_json(Json& json, const Color& color) {
  json = {{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}};
}

inline void from_json(const Json& json, Color& color) {
  color = {json.value("r", 0.0f), json.value("g", 0.0f), json.value("b", 0.0f), json.value("a", 0.0f)};
}

}  // namespace platform
