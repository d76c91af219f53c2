#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ports/port.h"

namespace platform {

/// The bytes of each file, by its name. The names are only keys: nothing is ever written under them.
using ArchiveFiles = std::map<std::string, std::string, std::less<>>;

/// Reads zip archives in memory.
class ArchivePort : public Port {
 public:
  /// Nothing for an archive that is damaged anywhere, or that would unpack to an unreasonable size.
  virtual std::optional<ArchiveFiles> Unpack(std::string_view archive) const = 0;
};

}  // namespace platform
