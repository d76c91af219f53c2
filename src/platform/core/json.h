#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json_fwd.h"

namespace platform {

/// Nothing for a text that is not JSON, or that nests deeper than any record does.
std::optional<Json> ParseJson(std::string_view text);
/// As above, for a text from outside that has a cap on its size (see `WithinCap`).
std::optional<Json> ParseJson(std::string_view text, std::size_t max_bytes, std::string_view what);

/// One line of JSON. Bytes that are not UTF-8 are replaced, so this never throws.
std::string WriteJson(const Json& json);

/// Overwrites `field` with the member `key` if there is one. Throws if the member has another type.
template <class T>
void ReadField(const Json& object, const char* key, T& field) {
  const auto member = object.find(key);
  if (member != object.end() && !member->is_null()) member->get_to(field);
}

}  // namespace platform
