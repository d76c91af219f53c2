/*
 * Turns the "pictures" array of the settings asset into the gallery's entries, in the asset's
 * order. ReadEntry converts one element at a time, and LoadCatalogue then checks its id, so a bad
 * element is logged and passed over while the rest go on.
 */
#include "menu/gallery/catalogue.h"

#include <bitset>

#include "game/core/app_loader.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"

namespace Tintaro {
namespace {

constexpr std::string_view kCatalogue = "Tintaro/Catalogue";

/// Nothing for an entry that lacks a field, or has one of the wrong type: it costs only its own picture.
std::optional<CatalogueEntry> ReadEntry(const Json& json) try {
  // Only the id and the regions are required. A category that is missing or unknown becomes Other.
  return CatalogueEntry{
      .id = json.at("id"),
      .category = ParseEnum<FilterImage>(json.value("category", "")).value_or(FilterImage::Other),
      .summary = {.layer_count = json.at("regions")}};
} catch (const Json::exception& failure) {
  Log::Error("The catalogue's entry {} is left out: {}", WriteJson(json), failure.what());
  return std::nullopt;
}

}  // namespace

std::vector<CatalogueEntry> LoadCatalogue() {
  std::vector<CatalogueEntry> entries;
  std::bitset<AppLoader::kMaxPuzzles> taken;
  const Json catalogue = Resources::LoadSettings(kCatalogue);
  Guarded(kCatalogue, [&] {
    for (const Json& picture : catalogue.at("pictures")) {
      const std::optional<CatalogueEntry> read = ReadEntry(picture);
      if (!read) continue;
      const CatalogueEntry& entry = *read;
      // The range is tested first, because the bitset's index is not checked. Of two pictures with
      // one id, the earlier stays.
      if (entry.id < 0 || entry.id >= AppLoader::kMaxPuzzles || taken[entry.id]) {
        Log::Error("The catalogue's picture {} is left out: its id is taken or out of range", entry.id);
        continue;
      }
      taken[entry.id] = true;
      entries.push_back(entry);
    }
  });
  return entries;
}

}  // namespace Tintaro
