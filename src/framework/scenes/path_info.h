#pragma once

#include <string>

#include "framework/klemo.h"

namespace Klemo {

/// Where a downloadable file lies: a storage root and the file's own part of the path.
struct PathInfo {
  bool operator==(const PathInfo&) const = default;

  std::string prefix;
  std::string postfix;
};

}  // namespace Klemo
