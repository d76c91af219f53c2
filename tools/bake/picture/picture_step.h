#pragma once

#include <string>

#include "bake/files.h"
#include "bake/picture/artwork.h"
#include "bake/picture/preview.h"

namespace bake {

/// Everything that is made of one drawing.
struct BakedPicture {
  Artwork artwork;
  /// What the game's import takes: description.json, and a .mesh for each shape, for the outline and for any
  /// paper.
  Files contents;
  std::string blank_png;
  std::string painted_png;
};

/// Bakes an SVG file, in memory. Throws an Error that names the file and the element for what it cannot use.
BakedPicture BakePicture(const fs::path& drawing, double preview_scale = kPreviewScale);

/// Writes the contents and both images into a folder, in place of the picture that was there.
void WritePicture(const BakedPicture& picture, const fs::path& folder);

/// For the artist: the numbers of regions, colours and triangles, then a line for each place worth a look.
std::string Report(const Artwork& artwork);

}  // namespace bake
