#pragma once

#include "content/widgets.h"
#include "menu/gallery/menu_tutorial.h"
#include "menu/gallery/puzzle_button.h"

// Cards that show a picture and open it. Below the picture each has a footer of some height.
namespace content {

inline constexpr float kGalleryTileFooter = 68;

/// The height at which a tile shows its picture undistorted.
float TileHeight(float width, float footer);

// These two take their size from the gallery.
Tintaro::PuzzleButton& GalleryTile(Part parent, const Tintaro::CatalogueEntry& picture);
Tintaro::TutorialButton& TutorialTile(Part parent);

/// A tile in challenge mode, which is given its picture later.
Tintaro::PuzzleButton& ChallengeTile(Part parent, std::string name, float width, Color color,
                                     float footer = 0);

/// The sprite that stands for a category or a filter.
std::string CategoryIcon(Tintaro::FilterImage category);

}  // namespace content
