#pragma once

#include <string>
#include <vector>

#include "bake/picture/cutout.h"
#include "bake/picture/mesh.h"
#include "bake/picture/roomiest_spot.h"

namespace bake {

/// A picture as the game takes it: a sprite for each shape, a label for each region, and the outline.
struct Artwork {
  struct Shape {
    std::string name;
    uint32_t colour = 0;
    Mesh mesh;
  };
  struct Region {
    std::string name;
    std::string source;
    std::vector<Shape> shapes;
    /// The largest circle in the region that no line crosses. The label stands at its centre.
    Circle room;

    double TextSize() const;
    /// Its distinct colours in the order of its shapes. Regions with equal lists share a palette button.
    std::vector<uint32_t> Colours() const;
  };

  std::vector<Region> regions;
  Mesh outline;
  /// What the drawing leaves uncovered, such as the holes of a spotted cap: it stays white whatever is
  /// painted. Without triangles where the drawing covers the sheet.
  Mesh paper;
  std::vector<Cutout::Sliver> slivers;

  /// The number of palette buttons.
  size_t CountColours() const;
  size_t CountShapeTriangles() const;
};

/// Makes the artwork of an SVG document. Throws an Error that names the element for whatever cannot be used.
Artwork MakeArtwork(const std::string& svg);

}  // namespace bake
