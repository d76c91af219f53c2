#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/picture/de_parser.h"
#include "platform/ports/asset_bundle.h"

/// A built picture as it lies in its bundle: JSON that names the meshes beside it.
namespace Tintaro::PictureFile {

inline constexpr char kEnding[] = ".picture";

/// Gives the bytes of a file of the artwork, or null.
using FileFinder = std::function<const std::string*(const std::string& file)>;

/// Makes sprites of the artwork's meshes, runs the builder on them and writes down what it built. It needs
/// an application in which `PictureNodes` is installed.
std::string Build(const std::string& name, const DeParser& description, const FileFinder& artwork);

/// The builder of the template in a bundle's `file`. Throws if the file or a mesh is damaged.
Template::Builder Read(const AssetBundle& bundle, const std::string& file);

}  // namespace Tintaro::PictureFile
