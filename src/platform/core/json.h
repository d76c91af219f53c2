#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/json_fwd.h"

namespace platform {

/// Nothing for a text that is not JSON, or that nests deeper than any record does. A key that an object holds
/// twice keeps its first place and takes its last value.
std::optional<Json> ParseJson(std::string_view text);
/// As above, for a text from outside that has a cap on its size (see `WithinCap`).
std::optional<Json> ParseJson(std::string_view text, std::size_t max_bytes, std::string_view what);

/// What a parse costs beyond reading the text once, for measuring: the keys compared while looking for a
/// key that came before in its object.
struct JsonParseCost {
  std::size_t key_comparisons = 0;
};
std::optional<Json> ParseJson(std::string_view text, JsonParseCost& cost);

/// One line of JSON. Bytes that are not UTF-8 are replaced, so this never throws.
std::string WriteJson(const Json& json);

/// A number for an integer of type `T`. One beyond the range of `T` stands at the nearer end of it, and a
/// fraction is cut off. An integer for an unsigned type keeps the usual conversion, by which -1 is the
/// largest.
template <std::integral T>
T IntegerFromJson(const Json& number) {
  using Limits = std::numeric_limits<T>;
  if (number.is_number_float()) {
    const double value = number.get<double>();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(value);
  }
  if constexpr (std::is_signed_v<T>) {
    if (number.is_number_unsigned()) {
      const auto value = number.get<std::uint64_t>();
      return std::cmp_greater(value, Limits::max()) ? Limits::max() : static_cast<T>(value);
    }
    return static_cast<T>(std::clamp<std::int64_t>(number.get<std::int64_t>(), Limits::min(), Limits::max()));
  }
  return number.get<T>();
}

/// Overwrites `field` with the member `key` if there is one. Throws if the member has another type.
template <class T>
void ReadField(const Json& object, const char* key, T& field) {
  const auto member = object.find(key);
  if (member == object.end() || member->is_null()) return;
  if constexpr (std::integral<T> && !std::same_as<T, bool>) {
    if (member->is_number()) {
      field = IntegerFromJson<T>(*member);
      return;
    }
  }
  member->get_to(field);
}

}  // namespace platform
