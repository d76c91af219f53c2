#pragma once

#include "content/widgets.h"

namespace content {

/// The strip of sky at the top of the main menu.
struct MenuHeader {
  static constexpr float kHeight = 144;

  Node& logo;
  Node& name;
  // Empty rectangles, for what stands in the header.
  Node& invitation_place;
  Node& gift_place;
  Node& settings_place;
};

/// Its sky reaches beyond `safe_area`, up to the edges of the screen.
MenuHeader AddMenuHeader(Node& safe_area);

}  // namespace content
