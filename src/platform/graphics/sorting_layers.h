#pragma once

#include <string>
#include <string_view>

/// The named layers that a camera draws in, from the bottom up. A layer's id is its place in that order, and
/// "Default" is the lowest.
namespace platform::SortingLayers {

inline constexpr int kDefault = 0;

/// Puts a new layer on top of the others. For a library's `Install`.
void Add(std::string_view name);

/// Unknown names and ids stand for "Default".
int IdOf(std::string_view name);
std::string NameOf(int id);

}  // namespace platform::SortingLayers
