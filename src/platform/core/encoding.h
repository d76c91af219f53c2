#pragma once

#include <optional>
#include <string>
#include <string_view>

// Raw bytes travel in `std::string` throughout.
namespace platform {

/// The standard alphabet, padded with '='.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// The MD5 digest as 32 lower-case hexadecimal digits. It names things; it protects nothing.
std::string Md5Hex(std::string_view bytes);

}  // namespace platform
