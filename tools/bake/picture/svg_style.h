#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <optional>

#include "bake/picture/area.h"

namespace bake::svg {

/// How an element is painted. It starts as its parent's style.
struct Style {
  std::optional<uint32_t> fill = 0x000000;
  FillRule fill_rule = FillRule::kNonZero;
  bool stroked = false;
  StrokeStyle stroke;
  bool displayed = true;
  bool visible = true;

  /// Takes on the element's attributes and then its "style". An effect that flat colour cannot show is an
  /// error.
  void Adopt(pugi::xml_node element);
};

}  // namespace bake::svg
