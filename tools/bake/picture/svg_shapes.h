#pragma once

#include <pugixml.hpp>

#include <vector>

#include "bake/picture/area.h"

namespace bake::svg {

/// Flattens a path, rect, circle, ellipse, polygon, polyline or line, in the element's own coordinates, to
/// within `flatness`. Any other element is an error.
std::vector<Line> Flatten(pugi::xml_node element, double flatness);

/// The length in an attribute, or `fallback` when the element has none.
double LengthOf(pugi::xml_node element, const char* attribute, double fallback = 0);

}  // namespace bake::svg
