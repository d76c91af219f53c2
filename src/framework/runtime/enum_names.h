#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/klemo.h"
#include "platform/core/text.h"

namespace Klemo {

template <class Enum>
struct EnumName {
  Enum value;
  std::string_view name;
};

/// An enumeration gets its names from a function beside it: `EnumNames<Colour> NamesOf(Colour);`
template <class Enum>
using EnumNames = std::span<const EnumName<Enum>>;

template <class Enum>
concept NamedEnum = requires(Enum value) {
  { NamesOf(value) } -> std::same_as<EnumNames<Enum>>;
};

/// A value that has no name gives its number.
template <NamedEnum Enum>
std::string NameOf(Enum value) {
  for (const EnumName<Enum>& entry : NamesOf(value)) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(static_cast<int>(value));
}

/// The value of that name, whatever its case.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const EnumName<Enum>& entry : NamesOf(Enum())) {
    if (EqualsIgnoringCase(entry.name, name)) return entry.value;
  }
  return std::nullopt;
}

}  // namespace Klemo
