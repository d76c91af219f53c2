/*
 * Pairs each scene of the game with its text name, so that code can go from value to name and
 * back.
 */
#pragma once

#include "framework/klemo.h"
#include "framework/runtime/enum_names.h"

namespace Klemo {

/// The game's scenes. A value's name is the scene's name in the build.
enum class Scenes {
  None = 0,
  MainMenu = 1,
  RateMeScene = 2,
  // The value 3 has no name here, yet InterstitialAdsOffer still lists it.
  HomeADSBox = 4,
  NewAdsDemo = 5,
  Dorla = 6,
  StartScene = 7,
  Tutorial = 8,
  NoInternet = 9,
};

inline EnumNames<Scenes> NamesOf(Scenes) {
  using enum Scenes;
  // A new scene needs a row here as well as a value above. The table is static so that it outlives
  // the call.
  static constexpr EnumName<Scenes> kNames[] = {{None, "None"},
                                                {MainMenu, "MainMenu"},
                                                {RateMeScene, "RateMeScene"},
                                                {HomeADSBox, "HomeADSBox"},
                                                {NewAdsDemo, "NewAdsDemo"},
                                                {Dorla, "Dorla"},
                                                {StartScene, "StartScene"},
                                                {Tutorial, "Tutorial"},
                                                {NoInternet, "NoInternet"}};
  return kNames;
}

}  // namespace Klemo
