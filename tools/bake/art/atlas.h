#pragma once

#include <vector>

#include "bake/art/sprite.h"
#include "bake/files.h"

namespace bake {

/// Packs the sprites into atlas/page0.png and as many more pages as they need. atlas.json says where each
/// lies.
Files MakeAtlas(std::vector<Sprite> sprites);

}  // namespace bake
