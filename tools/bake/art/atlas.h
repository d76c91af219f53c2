#pragma once

#include <set>
#include <string>
#include <vector>

#include "bake/art/sprite.h"
#include "bake/files.h"

namespace bake {

/// Packs the sprites into atlas/page0.png and as many more pages as they need. atlas.json says where each
/// lies. Those that `first` names have the first page to themselves: what the first frame shows is then
/// decoded without the rest.
Files MakeAtlas(std::vector<Sprite> sprites, const std::set<std::string>& first = {});

}  // namespace bake
