/*
 * Reads HTML colour text: a leading # sends the rest to ParseDigits, and anything else is looked
 * up by name without regard to case. Text that fits neither gives nullopt.
 */
#include "platform/core/color.h"

#include <string>
#include <utility>

#include "platform/core/text.h"

namespace platform {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNames[] = {
    {"aqua", 0x00FFFF},   {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
    {"grey", 0x808080},   {"lime", 0x00FF00},     {"lightblue", 0xADD8E6}, {"magenta", 0xFF00FF},
    {"maroon", 0x800000}, {"navy", 0x000080},     {"olive", 0x808000},     {"orange", 0xFFA500},
    {"purple", 0x800080}, {"red", 0xFF0000},      {"silver", 0xC0C0C0},    {"teal", 0x008080},
    {"white", 0xFFFFFF},  {"yellow", 0xFFFF00}};

std::optional<Color> ParseDigits(std::string_view digits) {
  std::string full;
  const bool shorthand = digits.size() == 3 || digits.size() == 4;
  // Brings each form to eight digits: f80 is doubled to ff8800, and the missing alpha then makes
  // it ff8800FF. A wrong length passes through and is refused below.
  for (const char digit : digits) full.append(shorthand ? 2 : 1, digit);
  if (full.size() == 6) full += "FF";

  std::uint32_t rgba = 0;
  const char* end = full.data() + full.size();
  // The parse must use up all eight digits; ff88zz stops at the first z and is refused.
  if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Color::Hex(rgba >> 8, (rgba & 0xFF) / 255.0f);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view html) {
  if (html.starts_with('#')) return ParseDigits(html.substr(1));
  for (const auto& [name, rgb] : kNames) {
    if (EqualsIgnoringCase(name, html)) return Hex(rgb);
  }
  return std::nullopt;
}

}  // namespace platform
