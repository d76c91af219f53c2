/*
 * Compares colours channel by channel within epsilon, while repeats are removed by exact equality.
 */
#include "game/picture/color_list.h"

#include <algorithm>
#include <cmath>

namespace Tintaro::ColorEquals {

bool AreFloatsEqual(float a, float b) { return std::abs(a - b) < epsilon; }

bool AreColorsEqual(Color a, Color b) {
  return AreFloatsEqual(a.r, b.r) && AreFloatsEqual(a.g, b.g) && AreFloatsEqual(a.b, b.b);
}

bool EqualsRGB(const ColorList& origs, const ColorList& colors) {
  // A list of one colour has no repeats, so two such lists are compared without making copies.
  // Otherwise red, red, blue equals red, blue, but not blue, red.
  const bool may_repeat = origs.size() > 1 || colors.size() > 1;
  if (!may_repeat) return std::ranges::equal(origs, colors, AreColorsEqual);
  return std::ranges::equal(RemoveDuplicates(origs), RemoveDuplicates(colors), AreColorsEqual);
}

ColorList RemoveDuplicates(const ColorList& list) {
  ColorList distinct;
  for (const Color color : list) {
    if (std::ranges::find(distinct, color) == distinct.end()) distinct.push_back(color);
  }
  return distinct;
}

}  // namespace Tintaro::ColorEquals
