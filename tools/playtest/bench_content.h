#pragma once

#include <filesystem>

/// The content that the benchmark measures with, made in a copy of the shipped data.
namespace playtest {

/// A fresh copy of the shipped data at `to`.
std::filesystem::path CopyShipped(const std::filesystem::path& to);
/// Bakes a grid of `parts` rectangles in place of the bundle of the shipped picture `id`. The manifest must
/// be rewritten afterwards.
void PutGrid(const std::filesystem::path& shipped, int id, int parts);
/// Names the hash of every bundle.
void RewriteManifest(const std::filesystem::path& shipped);
/// A gallery of `count` pictures, repeating the shipped ones.
void PutGallery(const std::filesystem::path& shipped, int count);
/// The shipped picture with the largest bundle, other than those given.
int HeaviestShipped(std::initializer_list<int> leaving_out);

}  // namespace playtest
