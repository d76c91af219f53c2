/*
 * Appends numbers to a string as their bytes lie in memory; the assertion on byte order is what
 * makes that little-endian.
 */
#pragma once

#include <bit>
#include <string>
#include <type_traits>

namespace bake {

static_assert(std::endian::native == std::endian::little,
              "Meshes and clips are written as they lie in memory");

/// Appends a number in little-endian form.
template <typename Number>
requires std::is_arithmetic_v<Number>
void Append(std::string& bytes, Number number) {
  bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

}  // namespace bake
