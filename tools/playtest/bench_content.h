#pragma once

#include <filesystem>
#include <vector>

/// The content that the benchmark measures with, made in a copy of the shipped data.
namespace playtest {

/// A fresh copy of the shipped data at `to`.
std::filesystem::path CopyShipped(const std::filesystem::path& to);
/// Puts a grid of `parts` cells, each a part, whose edges bend and wave like drawn ones, in place of the
/// bundle of the shipped picture `id`. The manifest must be rewritten afterwards.
void PutGrid(const std::filesystem::path& shipped, int id, int parts);
/// Names the hash of every bundle.
void RewriteManifest(const std::filesystem::path& shipped);
/// A gallery of `count` pictures, repeating the shipped ones.
void PutGallery(const std::filesystem::path& shipped, int count);
/// The ids of the shipped pictures, those with the most parts first, as the catalogue counts them. Parts make
/// a picture's frame heavy: each is drawn, with its outline and its number.
std::vector<int> ShippedByParts();

}  // namespace playtest
