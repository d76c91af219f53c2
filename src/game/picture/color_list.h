#pragma once

#include <memory>
#include <vector>

#include "game/tintaro.h"
#include "platform/core/color.h"

namespace Tintaro {

/// What one number of the palette stands for: one colour, or several for a region made of several shapes.
using ColorList = std::vector<Color>;
/// A group shares its list with its parts, and the highlight tells groups apart by this pointer.
using SharedColors = std::shared_ptr<ColorList>;

/// Comparisons that ignore alpha and rounding.
namespace ColorEquals {

inline constexpr float epsilon = 0.0001f;

bool AreFloatsEqual(float a, float b);
bool AreColorsEqual(Color a, Color b);
/// Whether both have the same colours in the same order, repeats aside.
bool EqualsRGB(const ColorList& origs, const ColorList& colors);
/// Keeps the first of each exact colour.
ColorList RemoveDuplicates(const ColorList& list);

}  // namespace ColorEquals

}  // namespace Tintaro
