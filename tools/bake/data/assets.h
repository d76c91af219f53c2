#pragma once

#include <string>
#include <vector>

#include "bake/files.h"

namespace bake {

/// Brings `out` up to date with the sources in `assets`, and returns the names of what had to be baked.
///
///   art/**.svg             atlas.json and atlas/page<n>.png
///   resources/**           resources/**
///   pictures/              a bundle for each picture, and the gallery's catalogue and blanks among the
///   resources sounds/<name>/*.score  the bundle <name>.locale
///
/// The bundles and their manifest go into streaming/AndroidBundles.
std::vector<std::string> BakeAssets(const fs::path& assets, const fs::path& out);

}  // namespace bake
