#pragma once

#include <string>
#include <vector>

namespace bake {

/// One picture of the gallery.
struct CatalogueEntry {
  int id = 0;
  std::string category;
  /// The name of its SVG file, beside the catalogue.
  std::string drawing;
};

/// Reads catalogue.txt and returns its entries by id. A line that is not an id, a known category and a file,
/// and ids that repeat or leave a gap, are errors.
std::vector<CatalogueEntry> ReadCatalogue(const std::string& text);

}  // namespace bake
