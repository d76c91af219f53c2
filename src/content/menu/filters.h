#pragma once

#include <vector>

#include "content/widgets.h"
#include "menu/gallery/catalogue.h"

namespace content {

/// What chooses the pictures that the gallery shows.
struct MenuFilters {
  static constexpr float kStripHeight = 144;

  /// The tabs, which scroll sideways.
  Node& strip;
  /// Lights the tab of the player's own pictures.
  Node& mine_selected;
  /// On that tab, how many are started.
  Text& started_count;
  /// Switches between the started ones and the finished ones.
  Node& feed_switch;
};

/// Puts the strip below the header, with a tab for each category that has pictures, and the switch into the
/// gallery's `page`.
MenuFilters AddFilters(Node& safe_area, Node& page, const std::vector<Tintaro::CatalogueEntry>& pictures);

}  // namespace content
