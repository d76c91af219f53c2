#pragma once

#include "bake/picture/area.h"

namespace bake {

struct Circle {
  Point centre{0};
  double radius = 0;
};

/// The largest circle that fits into the area, to a fraction of a pixel. Its radius is 0 when nothing fits.
Circle FindRoomiestSpot(const Area& area);

}  // namespace bake
