#pragma once

#include <vector>

#include "playtest/phone.h"

namespace playtest {

/// The ids of the gallery's pictures, in the order of their tiles.
std::vector<int> GalleryPictures();
/// Scrolls the gallery with a finger until the tile, such as "Tile3", can be tapped.
Node& BringTileIntoReach(Phone& phone, const std::string& tile);
/// The same, and taps it.
void OpenTile(Phone& phone, const std::string& tile);
/// Taps the finish panel's way home and waits for the gallery.
void GoHome(Phone& phone);

}  // namespace playtest
