#pragma once

#include <string_view>

#include "game/tintaro.h"
#include "platform/core/color.h"

namespace Tintaro {

// The node layers of a picture. The capture camera sees the first two.
inline constexpr int kContourLayer = 8;
inline constexpr int kShapeLayer = 9;
inline constexpr int kLabelLayer = 10;

// Its sorting layers, from the bottom up.
inline constexpr std::string_view kHighlightedShapes = "SVGUI";
/// For the scene's pattern, which shows through the masks of the selected colour's shapes.
inline constexpr std::string_view kHighlightPattern = "Highlight";
inline constexpr std::string_view kPlainShapes = "SVGUITexutreOff";
/// Also the name of the outline's node.
inline constexpr std::string_view kContour = "Contour";
inline constexpr std::string_view kLabels = "SVGUI Text";

/// The colour of the outline and the numbers.
inline constexpr Color kPictureInk = Color::Hex(0x2B2340);

}  // namespace Tintaro
