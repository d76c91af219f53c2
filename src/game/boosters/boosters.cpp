/*
 * Gives the booster enums their names and keeps the player's counts in the preferences. The
 * functions that take a kind turn it into its key with GetBoosterPrefName and pass on to those
 * that take a key. Each change first reads the count through GetCountOfBooster, which stores the
 * starting count for a new key, and then writes the result back.
 */
#include "game/boosters/boosters.h"

#include <algorithm>

#include "game/core/hub.h"
#include "platform/core/saturating.h"
#include "platform/ports/preference_counts.h"
#include "platform/ports/preferences.h"

namespace Tintaro {

// The argument's value is ignored and its type alone picks the overload. A new enumerator needs
// its own row in the table.
EnumNames<Boosters> NamesOf(Boosters) {
  using enum Boosters;
  static constexpr EnumName<Boosters> kNames[] = {
      {None, "None"}, {Bucket, "Bucket"}, {Brush, "Brush"}, {Bomb, "Bomb"}, {Lamp, "Lamp"}};
  return kNames;
}

EnumNames<BoostersIdleAnimationName> NamesOf(BoostersIdleAnimationName) {
  using enum BoostersIdleAnimationName;
  static constexpr EnumName<BoostersIdleAnimationName> kNames[] = {{None, "None"},
                                                                   {BucketJumpIdle, "BucketJumpIdle"},
                                                                   {BrushJumpIdle, "BrushJumpIdle"},
                                                                   {BombJumpIdle, "BombJumpIdle"},
                                                                   {LampJumpIdle, "LampJumpIdle"}};
  return kNames;
}

EnumNames<BoostersJumpDownAnimationName> NamesOf(BoostersJumpDownAnimationName) {
  using enum BoostersJumpDownAnimationName;
  static constexpr EnumName<BoostersJumpDownAnimationName> kNames[] = {{None, "None"},
                                                                       {BucketJumpDown, "BucketJumpDown"},
                                                                       {BrushJumpDown, "BrushJumpDown"},
                                                                       {BombJumpDown, "BombJumpDown"},
                                                                       {LampJumpDown, "LampJumpDown"}};
  return kNames;
}

EnumNames<BombBoosterAnimationName> NamesOf(BombBoosterAnimationName) {
  using enum BombBoosterAnimationName;
  static constexpr EnumName<BombBoosterAnimationName> kNames[] = {
      {None, "None"},
      {ExplodeBombAwakening, "ExplodeBombAwakening"},
      {ExplodeBombEndJump, "ExplodeBombEndJump"},
      {ExplodeBombMove, "ExplodeBombMove"},
      {ExplodeBombStartJump, "ExplodeBombStartJump"}};
  return kNames;
}

namespace BoostersUtil {

// Saved counts live under these keys, which are not the names from NamesOf: the lamp's is
// "Tooltips". A changed key would leave the stored count behind and start the player again from
// the default.
std::string GetBoosterPrefName(Boosters booster) {
  switch (booster) {
    case Boosters::None:
      return "";
    case Boosters::Bucket:
      return "Buckets";
    case Boosters::Brush:
      return "Brushes";
    case Boosters::Bomb:
      return "Bombs";
    case Boosters::Lamp:
      return "Tooltips";
  }
  // Reached only by a value outside the enum, such as a cast from 7, since each enumerator returns
  // above.
  throw std::out_of_range("GetBoosterPrefName: booster");
}

int GetCountOfBooster(const std::string& key) {
  // Reading also writes: the first look at a key stores the default. A later change of
  // DefaultBoostersCount therefore does not reach players who already have the key.
  if (!Preferences::HasKey(key)) Preferences::SetInt(key, DefaultBoostersCount);
  return Preferences::GetCount(key, DefaultBoostersCount);
}

int GetCountOfBooster(Boosters booster) { return GetCountOfBooster(GetBoosterPrefName(booster)); }

bool CanUseBooster(Boosters booster) { return GetCountOfBooster(booster) > 0; }

void AddBooster(const std::string& key, int amount) {
  // Adding 3 to a key that was never stored gives 5 + 3 = 8. The sum saturates, so a huge amount
  // cannot wrap round to a negative count.
  Preferences::SetInt(key, SaturatingAdd(GetCountOfBooster(key), amount));
}

void IncreaseBooster(Boosters booster, int amount) {
  // Nothing is stored for `None`; the call ends with the log entry.
  if (booster == Boosters::None) return Log::Error("The {0} booster can't be increased!", NameOf(booster));
  AddBooster(GetBoosterPrefName(booster), amount);
}

void DecreaseBooster(const std::string& key, int amount) {
  // Taking 3 from 2 would give -1, and 0 is stored instead.
  Preferences::SetInt(key, std::max(GetCountOfBooster(key) - amount, 0));
}

void DecreaseBooster(Boosters booster, int amount) { DecreaseBooster(GetBoosterPrefName(booster), amount); }

void BuyBoosters(int count) {
  for (const Boosters kind : {Boosters::Bomb, Boosters::Brush, Boosters::Bucket, Boosters::Lamp}) {
    IncreaseBooster(kind, count);
  }
  // Comes after the four counts are stored, so a listener that reads them finds the new ones. It
  // passes the amount per kind: a count of 3 adds 12 boosters and reports 3.
  Tintaro::BoosterAddedComplete(count);
}

}  // namespace BoostersUtil

}  // namespace Tintaro
