#pragma once

#include <string>

#include "bake/files.h"

namespace bake {

inline constexpr char kDescriptionFile[] = "description.json";

/// Runs the game's import and builder on a description and its meshes, and gives the files of the picture's
/// bundle: the template `name`, and those meshes.
Files MakePictureBundle(const std::string& name, Files contents);

}  // namespace bake
