#pragma once

#include <vector>

#include "menu/gallery/filter_image.h"

namespace Tintaro {

/// As much of a picture's description as the menu needs, so that it opens no bundle.
struct PictureSummary {
  /// Its regions.
  int layer_count = 0;
};

/// One picture of the gallery.
struct CatalogueEntry {
  int id = 0;
  FilterImage category = FilterImage::Other;
  PictureSummary summary;
};

/// The pictures that ship with the game. An entry whose id is taken, or is beyond the grade table, is logged
/// and left out.
std::vector<CatalogueEntry> LoadCatalogue();

}  // namespace Tintaro
