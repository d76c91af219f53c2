#pragma once

#include <string>
#include <string_view>

#include "bake/files.h"

namespace bake {

/// The bytes of a zip archive. They depend on the files alone, not on the time or place of packing.
std::string Pack(const Files& files);

/// 32 hexadecimal digits that change whenever the bytes do.
std::string ContentHash(std::string_view bytes);

}  // namespace bake
