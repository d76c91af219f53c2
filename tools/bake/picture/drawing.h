#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/picture/area.h"

namespace bake {

inline constexpr Point kSheetSize{1000, 1200};
/// The colour of the outline, as 0xRRGGBB. A shape filled with it is not for painting.
inline constexpr uint32_t kInk = 0x2B2340;
/// The name of the outline's sprite, which no region may take.
inline constexpr const char* kOutlineName = "Contour";
/// The name of the sprite of what the drawing leaves uncovered.
inline constexpr const char* kPaperName = "Paper";

/// One fill or stroke as the artist drew it, before anything above it is cut away.
struct Mark {
  Area area;
  uint32_t colour = kInk;
  /// Marks that name the same region are painted by one tap. Empty for ink.
  std::string region;
  /// The element that drew it, for messages.
  std::string source;

  bool is_ink() const { return region.empty(); }
};

/// Reads an SVG document into its marks, the lowest first. Its view box is fitted into the sheet.
/// Throws an Error that names the element for whatever cannot be used.
std::vector<Mark> ReadDrawing(const std::string& svg);

}  // namespace bake
