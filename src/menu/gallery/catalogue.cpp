#include "menu/gallery/catalogue.h"

#include <bitset>

#include "game/core/app_loader.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"

namespace Tintaro {
namespace {

constexpr std::string_view kCatalogue = "Tintaro/Catalogue";

CatalogueEntry ReadEntry(const Json& json) {
  return {.id = json.at("id"),
          .category = ParseEnum<FilterImage>(json.value("category", "")).value_or(FilterImage::Other),
          .summary = {.layer_count = json.at("regions")}};
}

}  // namespace

std::vector<CatalogueEntry> LoadCatalogue() {
  std::vector<CatalogueEntry> entries;
  std::bitset<AppLoader::kMaxPuzzles> taken;
  const Json catalogue = Resources::LoadSettings(kCatalogue);
  Guarded(kCatalogue, [&] {
    for (const Json& picture : catalogue.at("pictures")) {
      const CatalogueEntry entry = ReadEntry(picture);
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
