#pragma once

#include <string>
#include <vector>

#include "bake/picture/drawing.h"
#include "bake/picture/roomiest_spot.h"

namespace bake {

/// A region that cannot hold a circle of this radius is too small to tap.
inline constexpr double kSmallestRadiusPixels = 10;

/// A drawing cut into areas that lie side by side, as in a jigsaw puzzle.
struct Cutout {
  struct Shape {
    Area area;
    uint32_t colour = 0;
  };
  struct Region {
    std::string name;
    std::string source;
    std::vector<Shape> shapes;

    Area WholeArea() const;
  };
  /// A region that was too small to tap, and now belongs to its neighbours or the outline.
  struct Sliver {
    std::string source;
    Circle room;
  };

  /// In the order in which they were drawn.
  std::vector<Region> regions;
  /// The strokes and ink-filled shapes that show. Ink lies on top of the regions and is not cut out of them:
  /// a tap on a whisker paints the cheek.
  Area ink;
  /// What the artist left uncovered.
  Area paper;
  std::vector<Sliver> slivers;
};

/// Cuts away what upper marks hide, and merges the slivers that are left.
Cutout CutOut(const std::vector<Mark>& marks);

}  // namespace bake
