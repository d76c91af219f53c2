#pragma once

#include "ads/interstitial_offers.h"
#include "framework/scenes/scene_offer.h"
#include "game/core/scene_loader.h"

namespace Klemo {

/// An interstitial may follow any scene but these.
class InterstitialAdsOffer final : public ADS::Core::InterstitialAdsBaseOffer {
 public:
  SceneSet ScenesList() const override {
    using enum Scenes;
    constexpr Scenes kRetired{3};
    return {NameOf(None),       NameOf(MainMenu), NameOf(RateMeScene),
            NameOf(HomeADSBox), NameOf(Tutorial), NameOf(kRetired)};
  }
};

/// The promotional interstitial follows no scene of this game.
class PremiumInterAdOffer final : public ADS::PremiumInterAdBaseOffer {
 public:
  SceneSet ScenesList() const override { return showInterAfterScenes; }

 private:
  SceneSet showInterAfterScenes;
};

/// No scene of this game keeps the screen awake.
class SleeplessSceneOffer final : public SceneManagement::SleeplessSceneBaseOffer {
 public:
  SceneSet ScenesList() const override { return slepless_scenes; }

 private:
  SceneSet slepless_scenes;
};

}  // namespace Klemo
