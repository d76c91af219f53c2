#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/scenes.h"
#include "game/tintaro.h"
#include "platform/core/color.h"
#include "platform/graphics/sprite.h"

namespace Tintaro {

/// The unpainted image of each picture, by id.
struct SpritesIcons {
  std::vector<std::shared_ptr<const Sprite>> sprites;
};

/// The game's settings asset. Read it through `AppLoader::globalSettings`.
struct GlobalSettings {
  /// Nothing if the resource is missing or is not such an asset.
  static std::optional<GlobalSettings> Load(std::string_view path);

  /// Where the popularity list comes from.
  std::string rateURL;
  // The numbers of regions from which a picture has two and three stars.
  int twoStarFragments = 150;
  int threeStarFragments = 250;

  Scenes gameSceneName = Scenes::None;
  Scenes mainMenuSceneName = Scenes::None;
  Scenes tutorialSceneName = Scenes::None;
  Scenes noInternetSceneName = Scenes::None;

  Color activeCategoryColor = kWhite;
  Color unactiveCategoryColor = Color::Hex(0x5778E6);
  Color inProgressActiveColor = kWhite;
  Color inProgressUnActiveColor = Color::Hex(0x5778E6);
  /// In the asset, the resource folder whose sprites are named 0, 1, 2 and so on.
  std::optional<SpritesIcons> spritesDatabase;

  bool isOnlineRates = false;
  bool isLockButtonsUsage = false;
  bool isSortingNeed = false;
  bool isChellange = false;
  bool isZoomWithoutSwipe = false;
  bool isHelperNeed = false;
  bool isColouringOpenStarsModuleNeed = false;

  // The names of clips.
  std::string mainMenuMusic = "MainMenuFon";
  std::vector<std::string> gameMusic = {"GameFon1", "GameFon2"};
  std::string completeColorSound = "31";
  std::string paintPartSound = "PressedOnBuckets2";
  std::string clickOnBoosterSound = "PressedOnBuckets1";
  std::string changeColorSound = "ChangeColor2";
  std::string bombFire = "wick_loop";
  std::string bombExplode = "shoot";
  std::string bombApperenceSound = "The apperance of the sight";
  std::string bucketBoosterSoundd = "32";
  std::string brushBoosterSound = "magic_loop";
  std::string fillingIndicatorSound = "FillingCircleIndicator2";
  std::string spawnStarsSound = "35";
  std::string completeSpawnStarSound = "tadam4";
  std::string completePaintingSound = "complete2";
  std::string completePaintingFromLoadSound = "CompleteColouring";
  std::string giftTakeRewardSound = "magic_loop";
  std::string jumpGiftBooster = "jump_1";
  std::string springSound = "spring_4";
  std::string rewardStartSound = "GiftFire";
  std::string rewardOpenGift = "magic";
  std::string rewardGiveBoosterSound = "Coin";
  std::string rewardCloseGiftSound = "giftClose";
  std::string helperMagic = "magic_loop";
};

}  // namespace Tintaro
