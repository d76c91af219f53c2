/*
 * Fills a GlobalSettings from a JSON settings asset. Load fetches the JSON and hands it to three
 * readers in turn, which write into one local object: rules and scene names, then colours and
 * icons, then sounds. The result is all or nothing, since a failure in any reader discards what
 * the others have read.
 */
#include "game/core/global_settings.h"

#include "framework/settings/settings_json.h"
#include "platform/core/log.h"
#include "platform/scene/resources.h"

namespace Tintaro {
namespace {

void ReadColor(const Json& json, const char* key, Color& field) {
  // A missing key leaves the field as it was. A value that is present but is not a string or not a
  // colour is an error, not a reason to keep the default.
  if (json.contains(key)) field = Color::Parse(json[key].get<std::string>()).value();
}

SpritesIcons LoadIcons(const std::string& folder) {
  SpritesIcons icons;
  // The count so far is also the number of the next sprite, so a sprite's index in the list equals
  // its number in the folder. Loading stops at the first gap: with 0, 1 and 3 present, the list
  // holds two sprites and 3 is never tried.
  while (auto sprite = LoadSprite(fmt::format("{}/{}", folder, icons.sprites.size()))) {
    icons.sprites.push_back(std::move(sprite));
  }
  return icons;
}

// The key strings are the format of the settings asset, odd spellings included. Changing one here
// without changing the asset leaves its value unread.
void ReadRules(const Json& json, GlobalSettings& settings) {
  ReadField(json, "rateURL", settings.rateURL);
  ReadField(json, "twoStarFragments", settings.twoStarFragments);
  ReadField(json, "threeStarFragments", settings.threeStarFragments);
  // Scene names are held as enum values, and callers turn them back into text with NameOf. In
  // lower case, this one is also what the bundle index looks for in bundle names to count
  // pictures.
  ReadEnum(json, "gameSceneName", settings.gameSceneName);
  ReadEnum(json, "mainMenuSceneName", settings.mainMenuSceneName);
  ReadEnum(json, "tutorialSceneName", settings.tutorialSceneName);
  ReadEnum(json, "noInternetSceneName", settings.noInternetSceneName);
  ReadField(json, "isOnlineRates", settings.isOnlineRates);
  ReadField(json, "isLockButtonsUsage", settings.isLockButtonsUsage);
  ReadField(json, "isSortingNeed", settings.isSortingNeed);
  ReadField(json, "isChellange", settings.isChellange);
  ReadField(json, "isZoomWithoutSwipe", settings.isZoomWithoutSwipe);
  ReadField(json, "isHelperNeed", settings.isHelperNeed);
  ReadField(json, "isColouringOpenStarsModuleNeed", settings.isColouringOpenStarsModuleNeed);
}

void ReadLooks(const Json& json, GlobalSettings& settings) {
  ReadColor(json, "activeCategoryColor", settings.activeCategoryColor);
  ReadColor(json, "unactiveCategoryColor", settings.unactiveCategoryColor);
  ReadColor(json, "inProgressActiveColor", settings.inProgressActiveColor);
  ReadColor(json, "inProgressUnActiveColor", settings.inProgressUnActiveColor);
  // The value is a folder path, not a list. When the key is present the icons are replaced as a
  // whole, even by an empty list if the folder has no sprite 0.
  if (json.contains("spritesDatabase")) settings.spritesDatabase = LoadIcons(json["spritesDatabase"]);
}

void ReadSounds(const Json& json, GlobalSettings& settings) {
  ReadField(json, "mainMenuMusic", settings.mainMenuMusic);
  ReadField(json, "gameMusic", settings.gameMusic);
  ReadField(json, "completeColorSound", settings.completeColorSound);
  ReadField(json, "paintPartSound", settings.paintPartSound);
  ReadField(json, "clickOnBoosterSound", settings.clickOnBoosterSound);
  ReadField(json, "changeColorSound", settings.changeColorSound);
  ReadField(json, "bombFire", settings.bombFire);
  ReadField(json, "bombExplode", settings.bombExplode);
  ReadField(json, "bombApperenceSound", settings.bombApperenceSound);
  ReadField(json, "bucketBoosterSoundd", settings.bucketBoosterSoundd);
  ReadField(json, "brushBoosterSound", settings.brushBoosterSound);
  ReadField(json, "fillingIndicatorSound", settings.fillingIndicatorSound);
  ReadField(json, "spawnStarsSound", settings.spawnStarsSound);
  ReadField(json, "completeSpawnStarSound", settings.completeSpawnStarSound);
  ReadField(json, "completePaintingSound", settings.completePaintingSound);
  ReadField(json, "completePaintingFromLoadSound", settings.completePaintingFromLoadSound);
  ReadField(json, "giftTakeRewardSound", settings.giftTakeRewardSound);
  ReadField(json, "jumpGiftBooster", settings.jumpGiftBooster);
  ReadField(json, "springSound", settings.springSound);
  ReadField(json, "rewardStartSound", settings.rewardStartSound);
  ReadField(json, "rewardOpenGift", settings.rewardOpenGift);
  ReadField(json, "rewardGiveBoosterSound", settings.rewardGiveBoosterSound);
  ReadField(json, "rewardCloseGiftSound", settings.rewardCloseGiftSound);
  ReadField(json, "helperMagic", settings.helperMagic);
}

}  // namespace

std::optional<GlobalSettings> GlobalSettings::Load(std::string_view path) {
  const Json json = Resources::LoadSettings(path);
  // Anything but an object counts as no settings at all, so the caller does not get an object made
  // up of defaults.
  if (!json.is_object()) return std::nullopt;
  GlobalSettings settings;
  // The readers share one guard, so the first error skips the rest of them.
  const bool read = Guarded(path, [&] {
    ReadRules(json, settings);
    ReadLooks(json, settings);
    ReadSounds(json, settings);
  });
  // AppLoader::Init stores this result as it is. An empty one surfaces later, when
  // AppLoader::globalSettings() throws.
  return read ? std::optional(std::move(settings)) : std::nullopt;
}

}  // namespace Tintaro
