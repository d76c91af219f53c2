#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace bake {

/// A source that cannot be used, or an output that cannot be written. Its text is meant for the artist.
class Error : public std::runtime_error {
 public:
  template <typename... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Runs `step`, and puts `place` (a file, a line, an element) in front of any error that it throws.
template <typename Step>
auto At(std::string_view place, Step step) {
  try {
    return step();
  } catch (const Error& error) {
    throw Error("{}: {}", place, error.what());
  }
}

}  // namespace bake
