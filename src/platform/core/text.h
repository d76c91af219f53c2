#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Case and white space are those of ASCII, whatever the locale.
namespace platform {

std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);

inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

/// True if `text` holds at most `max_bytes`; otherwise false, with an error in the log that names `what`
/// (such as "the remote configuration"). For texts from outside that nothing real brings near the cap, so
/// that a huge one is refused before it stalls the game.
bool WithinCap(std::string_view text, std::size_t max_bytes, std::string_view what);

/// The number that the whole of `text` spells, white space around it aside.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace platform
