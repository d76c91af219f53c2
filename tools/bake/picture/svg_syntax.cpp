/*
 * Reads the numbers, lengths, colours and transforms written in SVG attributes. A Scanner walks
 * over a view of the text and shortens it from the front as it takes things, so the text must
 * outlive it. The readers are built on it and throw for what does not fit. Transforms are 3 by 3
 * matrices that act on a column (x, y, 1).
 */
#include "bake/picture/svg_syntax.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "bake/error.h"

namespace bake::svg {
namespace {

constexpr std::string_view kSpaces = " \t\r\n";
constexpr size_t kQuotedCharacters = 16;

constexpr std::pair<std::string_view, uint32_t> kNamedColours[] = {
    {"black", 0x000000},   {"silver", 0xC0C0C0}, {"gray", 0x808080}, {"grey", 0x808080},
    {"white", 0xFFFFFF},   {"maroon", 0x800000}, {"red", 0xFF0000},  {"purple", 0x800080},
    {"fuchsia", 0xFF00FF}, {"green", 0x008000},  {"lime", 0x00FF00}, {"olive", 0x808000},
    {"yellow", 0xFFFF00},  {"navy", 0x000080},   {"blue", 0x0000FF}, {"teal", 0x008080},
    {"aqua", 0x00FFFF},    {"orange", 0xFFA500}, {"pink", 0xFFC0CB}, {"brown", 0xA52A2A}};

// Values go in column by column, as glm stores them: x becomes a * x + c * y + e, and y becomes b
// * x + d * y + f.
Transform Matrix(double a, double b, double c, double d, double e, double f) {
  return {a, b, 0, c, d, 0, e, f, 1};
}

Transform NamedTransform(std::string_view name, const std::vector<double>& n) {
  const size_t count = n.size();
  if (name == "matrix" && count == 6) return Matrix(n[0], n[1], n[2], n[3], n[4], n[5]);
  if (name == "translate" && count == 1) return Translation({n[0], 0});
  if (name == "translate" && count == 2) return Translation({n[0], n[1]});
  // With a single number front and back are the same, so both axes scale alike.
  if (name == "scale" && (count == 1 || count == 2)) return Scaling({n.front(), n.back()});
  if (name == "rotate" && count == 1) return Rotation(n[0]);
  if (name == "rotate" && count == 3) {
    // Read from the right: the pivot moves to the origin, the turn happens, and the pivot moves
    // back. "rotate(90 10 0)" leaves (10, 0) in place and takes (11, 0) to (10, 1).
    return Translation({n[1], n[2]}) * Rotation(n[0]) * Translation({-n[1], -n[2]});
  }
  if (name == "skewX" && count == 1) return Matrix(1, 0, std::tan(glm::radians(n[0])), 1, 0, 0);
  if (name == "skewY" && count == 1) return Matrix(1, std::tan(glm::radians(n[0])), 0, 1, 0, 0);
  throw Error("\"{}\" with {} numbers is not a transform", name, count);
}

std::optional<uint32_t> ReadHexColour(std::string_view digits) {
  uint32_t value = 0;
  // Parsing stops at the first character that is not a hex digit, so stopping early means a bad
  // one.
  if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end()) return std::nullopt;
  if (digits.size() == 6) return value;
  // Spreads the three digits out and doubles each: "f80" becomes 0x0F0800, and times 0x11 that is
  // 0xFF8800.
  if (digits.size() == 3) return ((value & 0xF00) << 8 | (value & 0xF0) << 4 | (value & 0xF)) * 0x11;
  return std::nullopt;
}

uint32_t ReadChannels(std::string_view text) {
  Scanner scanner(text);
  uint32_t colour = 0;
  for (int channel = 0; channel < 3; ++channel) {
    // Out-of-range channels are clamped, so 300 counts as 255. The channels shift in from the
    // right, red first.
    colour = colour << 8 | std::lround(std::clamp(scanner.TakeNumber(), 0.0, 255.0));
  }
  scanner.Expect(')');
  return colour;
}

}  // namespace

// Not a mere question: it drops leading spaces and commas. The other methods rely on that before
// they look at the front. When nothing but separators is left, the search gives npos and the min
// empties the text.
bool Scanner::AtEnd() {
  rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n,"), rest_.size()));
  return rest_.empty();
}

bool Scanner::AtNumber() {
  return !AtEnd() && std::string_view("0123456789+-.").find(rest_.front()) != std::string_view::npos;
}

double Scanner::TakeNumber() {
  if (!AtNumber()) Fail("a number");
  // std::from_chars does not accept a leading plus.
  if (rest_.front() == '+') rest_.remove_prefix(1);
  double number = 0;
  // Stops where the number can go no further, so "10-5" yields 10 and then -5, and "1.5.5" yields
  // 1.5 and then .5.
  const auto [end, failure] = std::from_chars(rest_.begin(), rest_.end(), number);
  if (failure != std::errc() || !std::isfinite(number)) Fail("a number");
  rest_ = {end, rest_.end()};
  return number;
}

Point Scanner::TakePoint() {
  const double x = TakeNumber();
  return {x, TakeNumber()};
}

// Takes a single character, as arc flags may be run together: "0150" is the flags 0 and 1 and then
// the number 50.
bool Scanner::TakeFlag() {
  if (AtEnd() || (rest_.front() != '0' && rest_.front() != '1')) Fail("0 or 1");
  return TakeCharacter() == '1';
}

char Scanner::TakeCharacter() {
  if (AtEnd()) Fail("more");
  const char character = rest_.front();
  rest_.remove_prefix(1);
  return character;
}

// The word is empty when no letter comes next. It is a view into the scanned text, not a copy.
std::string_view Scanner::TakeWord() {
  if (AtEnd()) return {};
  const auto end = std::ranges::find_if_not(rest_, [](unsigned char c) { return std::isalpha(c); });
  const std::string_view word(rest_.begin(), end);
  rest_.remove_prefix(word.size());
  return word;
}

void Scanner::Expect(char character) {
  if (AtEnd() || rest_.front() != character) Fail(fmt::format("\"{}\"", character));
  rest_.remove_prefix(1);
}

void Scanner::Fail(std::string_view expected) const {
  if (rest_.empty()) throw Error("expected {} at the end", expected);
  throw Error("expected {} at \"{}\"", expected, rest_.substr(0, kQuotedCharacters));
}

Transform Translation(Point offset) { return Matrix(1, 0, 0, 1, offset.x, offset.y); }

Transform Scaling(Point factors) { return Matrix(factors.x, 0, 0, factors.y, 0, 0); }

Transform Rotation(double degrees) {
  const double cosine = std::cos(glm::radians(degrees));
  const double sine = std::sin(glm::radians(degrees));
  return Matrix(cosine, sine, -sine, cosine, 0, 0);
}

Point Apply(const Transform& transform, Point point) { return transform * glm::dvec3(point, 1); }

// This is the larger singular value of the upper 2 by 2 part. A scaling by 3 and 1 gives (4 + 2) /
// 2 = 3, and a pure rotation gives 1.
double LargestStretch(const Transform& m) {
  return (std::hypot(m[0][0] + m[1][1], m[0][1] - m[1][0]) +
          std::hypot(m[0][0] - m[1][1], m[0][1] + m[1][0])) /
         2;
}

Transform ReadTransform(std::string_view text) {
  Transform transform(1);
  for (Scanner scanner(text); !scanner.AtEnd();) {
    const std::string_view name = scanner.TakeWord();
    scanner.Expect('(');
    std::vector<double> numbers;
    while (scanner.AtNumber()) numbers.push_back(scanner.TakeNumber());
    scanner.Expect(')');
    // Multiplying on the right makes the last transform written act first: "translate(10)
    // scale(2)" takes x = 1 to 12. An empty text leaves the identity.
    transform *= NamedTransform(name, numbers);
  }
  return transform;
}

std::vector<double> ReadNumbers(std::string_view text) {
  std::vector<double> numbers;
  for (Scanner scanner(text); !scanner.AtEnd();) numbers.push_back(scanner.TakeNumber());
  return numbers;
}

double ReadLength(std::string_view text) {
  Scanner scanner(text);
  const double length = scanner.TakeNumber();
  const std::string_view unit = scanner.TakeWord();
  if (!(unit.empty() || unit == "px") || !scanner.AtEnd()) throw Error("\"{}\" is not in pixels", text);
  return length;
}

uint32_t ReadColour(std::string_view text) {
  if (text.starts_with("url(")) throw Error("a gradient or pattern ({}) cannot be used", text);
  if (text.starts_with("rgb(")) return ReadChannels(text.substr(4));
  // A malformed hex colour falls through to the names, matches none of them, and gets the error at
  // the end.
  if (text.starts_with('#')) {
    if (const auto colour = ReadHexColour(text.substr(1))) return *colour;
  }
  for (const auto& [name, colour] : kNamedColours) {
    if (text == name) return colour;
  }
  throw Error("\"{}\" is not a colour; write it as #RRGGBB", text);
}

std::string_view Trim(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  // For a blank text the search gives npos, and adding 1 wraps it to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

}  // namespace bake::svg
