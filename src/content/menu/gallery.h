#pragma once

#include "content/widgets.h"
#include "menu/main_menu_loader.h"

namespace content {

/// All of the main menu below its header: the filters, and the page that scrolls, with the challenge and the
/// tiles. On the first run a welcome takes the place of the filters and the challenge.
void AddGallery(Node& safe_area, Tintaro::MainMenuLoader& loader);

}  // namespace content
