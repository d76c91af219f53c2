#pragma once

#include <string>

#include "framework/runtime/enum_names.h"
#include "game/tintaro.h"

namespace Tintaro {

enum class Boosters { None = 0, Bucket = 1, Brush = 2, Bomb = 3, Lamp = 4 };

// The bonus character's skin and animations for each kind: cast the kind, and take `NameOf` that.
using BoostersSkinName = Boosters;
enum class BoostersIdleAnimationName { None, BucketJumpIdle, BrushJumpIdle, BombJumpIdle, LampJumpIdle };
enum class BoostersJumpDownAnimationName { None, BucketJumpDown, BrushJumpDown, BombJumpDown, LampJumpDown };

enum class BombBoosterAnimationName {
  None,
  ExplodeBombAwakening,
  ExplodeBombEndJump,
  ExplodeBombMove,
  ExplodeBombStartJump
};

EnumNames<Boosters> NamesOf(Boosters);
EnumNames<BoostersIdleAnimationName> NamesOf(BoostersIdleAnimationName);
EnumNames<BoostersJumpDownAnimationName> NamesOf(BoostersJumpDownAnimationName);
EnumNames<BombBoosterAnimationName> NamesOf(BombBoosterAnimationName);

/// How many boosters of each kind the player has. The counts live in the preferences, each under its key.
namespace BoostersUtil {

/// What a new player has of each kind.
inline constexpr int DefaultBoostersCount = 5;

/// Empty for `None`. Throws for a value that is no kind.
std::string GetBoosterPrefName(Boosters booster);

int GetCountOfBooster(const std::string& key);
int GetCountOfBooster(Boosters booster);
bool CanUseBooster(Boosters booster);

void AddBooster(const std::string& key, int amount);
void IncreaseBooster(Boosters booster, int amount);
/// Never below 0.
void DecreaseBooster(const std::string& key, int amount);
void DecreaseBooster(Boosters booster, int amount);
/// Adds `count` of every kind, and tells the hub.
void BuyBoosters(int count);

}  // namespace BoostersUtil

}  // namespace Tintaro
