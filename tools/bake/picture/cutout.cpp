#include "bake/picture/cutout.h"

#include <algorithm>
#include <span>

namespace bake {
namespace {

/// Cuts are rounded to a grid. Areas that are to become one overlap by this much, or a hairline would part
/// them.
constexpr double kSeamPixels = 0.05;
/// How far around a sliver its neighbours are looked for.
constexpr double kReachPixels = 1;
/// A region that shows no more than this radius beside the ink on it cannot be seen to need painting.
constexpr double kSmallestShowingRadiusPixels = 3.5;
/// A sliver that thin reads as a line when its area is this many times its radius squared.
constexpr double kLineElongation = 12;

Area CutAway(const Area& area, std::span<const Mark> upper_marks) {
  std::vector<Area> covers;
  for (const Mark& mark : upper_marks) {
    if (!mark.is_ink() && mark.area.bounds().Touches(area.bounds())) covers.push_back(mark.area);
  }
  return area - Area::Union(covers);
}

Cutout CutMarks(std::span<const Mark> marks) {
  Cutout cutout;
  std::vector<Area> inks;
  for (size_t i = 0; i < marks.size(); ++i) {
    const Mark& mark = marks[i];
    Area showing = CutAway(mark.area, marks.subspan(i + 1));
    if (showing.empty()) continue;
    if (mark.is_ink()) {
      inks.push_back(std::move(showing));
      continue;
    }
    // The marks of a region follow one another, since they come from one group.
    if (cutout.regions.empty() || cutout.regions.back().name != mark.region) {
      cutout.regions.push_back({mark.region, mark.source});
    }
    cutout.regions.back().shapes.push_back({std::move(showing), mark.colour});
  }
  cutout.ink = Area::Union(inks);
  cutout.paper = CutAway(Area::Rectangle({Point(0), kSheetSize}), marks);
  return cutout;
}

/// Takes out the regions that are too small, and returns their pieces.
std::vector<Area> TakeSlivers(Cutout& cutout) {
  std::vector<Area> pieces;
  std::erase_if(cutout.regions, [&](const Cutout::Region& region) {
    const Area whole = region.WholeArea();
    Circle room = FindRoomiestSpot(whole);
    if (room.radius >= kSmallestRadiusPixels) {
      room = FindRoomiestSpot(whole - cutout.ink);
      if (room.radius > kSmallestShowingRadiusPixels) return false;
    }
    cutout.slivers.push_back({region.source, room});
    std::ranges::move(whole.Pieces(), std::back_inserter(pieces));
    return true;
  });
  return pieces;
}

bool ReadsAsLine(const Area& piece) {
  const double radius = FindRoomiestSpot(piece).radius;
  return radius < kSmallestShowingRadiusPixels && piece.SquarePixels() > kLineElongation * radius * radius;
}

/// Gives the piece to the shape with which it shares the longest border. False when it borders on none.
bool JoinNeighbour(const Area& piece, std::vector<Cutout::Region>& regions) {
  const Area reach = piece.Grown(kReachPixels);
  Cutout::Shape* closest = nullptr;
  double largest_contact = 0;
  for (Cutout::Region& region : regions) {
    for (Cutout::Shape& shape : region.shapes) {
      const double contact = (reach & shape.area).SquarePixels();
      if (contact <= largest_contact) continue;
      largest_contact = contact;
      closest = &shape;
    }
  }
  if (closest) closest->area = closest->area + piece.Grown(kSeamPixels);
  return closest != nullptr;
}

void MergeSlivers(Cutout& cutout) {
  std::vector<Area> pieces = TakeSlivers(cutout);
  std::vector<Area> inks{cutout.ink};
  std::erase_if(pieces, [&](const Area& piece) {
    if (!ReadsAsLine(piece)) return false;
    inks.push_back(piece);
    return true;
  });
  // A sliver among slivers has a neighbour only after those around it have found theirs.
  while (std::erase_if(pieces, [&](const Area& piece) { return JoinNeighbour(piece, cutout.regions); }) > 0) {
  }
  std::ranges::move(pieces, std::back_inserter(inks));
  cutout.ink = Area::Union(inks);
}

}  // namespace

Area Cutout::Region::WholeArea() const {
  if (shapes.size() == 1) return shapes.front().area;
  std::vector<Area> areas;
  for (const Shape& shape : shapes) areas.push_back(shape.area.Grown(kSeamPixels));
  return Area::Union(areas);
}

Cutout CutOut(const std::vector<Mark>& marks) {
  Cutout cutout = CutMarks(marks);
  MergeSlivers(cutout);
  return cutout;
}

}  // namespace bake
