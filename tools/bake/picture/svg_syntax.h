#pragma once

#include <glm/mat3x3.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

#include "bake/picture/area.h"

// The small languages inside SVG attributes. Each reader throws an Error for what it cannot read.
namespace bake::svg {

/// Takes numbers, flags and letters from the front of a text, skipping the spaces and commas between them.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool AtEnd();
  bool AtNumber();
  double TakeNumber();
  Point TakePoint();
  bool TakeFlag();
  char TakeCharacter();
  std::string_view TakeWord();
  void Expect(char character);

 private:
  [[noreturn]] void Fail(std::string_view expected) const;

  std::string_view rest_;
};

using Transform = glm::dmat3;

Transform Translation(Point offset);
Transform Scaling(Point factors);
Transform Rotation(double degrees);
Point Apply(const Transform& transform, Point point);
/// The most that the transform stretches any direction.
double LargestStretch(const Transform& transform);

Transform ReadTransform(std::string_view text);
std::vector<double> ReadNumbers(std::string_view text);
/// A plain number, or one in "px".
double ReadLength(std::string_view text);
/// 0xRRGGBB, from "#rgb", "#rrggbb", "rgb(r, g, b)" or a basic colour's name.
uint32_t ReadColour(std::string_view text);

std::string_view Trim(std::string_view text);

}  // namespace bake::svg
