#include "platform/core/unique_id.h"

#include <fmt/core.h>

#include <cstdint>
#include <random>

namespace platform {

std::string NewUniqueId() {
  std::random_device entropy;
  const auto draw = [&entropy] { return std::uint64_t{entropy()} << 32 | entropy(); };
  const std::uint64_t high = draw();
  const std::uint64_t low = draw();
  // The version's four bits and the variant's two take the place of random ones.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     0x8000 | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace platform
