/*
 * Lists the ways a text table can be written and pairs each with its name; NamesOf ignores the
 * argument's value, since only its type selects the overload.
 */
#pragma once

#include "framework/runtime/enum_names.h"

namespace Klemo {

/// How the text tables are written.
enum class TextFormat { none, JsonSingleRoot, XmlSingleRoot, Obsolete, JsonSeveralRoot, XmlSeveralRoot };

inline EnumNames<TextFormat> NamesOf(TextFormat) {
  using enum TextFormat;
  static constexpr EnumName<TextFormat> kNames[] = {
      {none, "none"},         {JsonSingleRoot, "JsonSingleRoot"},   {XmlSingleRoot, "XmlSingleRoot"},
      {Obsolete, "Obsolete"}, {JsonSeveralRoot, "JsonSeveralRoot"}, {XmlSeveralRoot, "XmlSeveralRoot"}};
  return kNames;
}

}  // namespace Klemo
