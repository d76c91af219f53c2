/*
 * Helpers that work byte by byte and change or compare only ASCII letters and blanks, so the bytes
 * of longer UTF-8 characters pass through as they are.
 */
#include "platform/core/text.h"

#include <algorithm>

#include "platform/core/log.h"

namespace platform {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  // For a text of nothing but blanks `first` is `npos`, and `substr` would throw.
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Searches only what is left of the input, never what it has put in: "aaa" with "aa" replaced by
// "b" gives "ba". An empty `from` leaves the text as it is.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

// "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  pieces.emplace_back(text);
  return pieces;
}

bool WithinCap(std::string_view text, std::size_t max_bytes, std::string_view what) {
  if (text.size() <= max_bytes) return true;
  Log::Error("Refused {}, of {} bytes: no more than {} are expected", what, text.size(), max_bytes);
  return false;
}

}  // namespace platform
