/*
 * Declares a zip reader behind the archive port, with two fixed limits.
 */
#pragma once

#include "platform/ports/archive.h"

namespace host {

/// Zip archives through libzip.
class ZipArchives final : public platform::ArchivePort {
 public:
  static constexpr int kMaxFiles = 20'000;
  // 268,435,456 bytes, which still fits the int shift.
  static constexpr std::size_t kMaxUnpackedBytes = 256 << 20;

  std::optional<platform::ArchiveFiles> Unpack(std::string_view archive) const override;
};

}  // namespace host
