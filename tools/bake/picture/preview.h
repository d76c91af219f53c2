#pragma once

#include "bake/bitmap.h"
#include "bake/picture/artwork.h"

namespace bake {

/// Image pixels to a sheet pixel in blank.png and painted.png, which makes them 400 by 480.
inline constexpr double kPreviewScale = 0.4;

enum class Paint { kBlank, kPainted };

/// Draws the artwork from the very triangles that the game draws.
Bitmap DrawPreview(const Artwork& artwork, Paint paint, double scale);

}  // namespace bake
