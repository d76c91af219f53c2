#pragma once

#include <string>

#include "framework/scenes/scene_offer.h"

namespace Klemo::ADS {
namespace Core {

/// Shows an interstitial between two scenes whenever one is ready. `ScenesList` names the scenes that none
/// may follow.
class InterstitialAdsBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() final { return false; }
  bool IsValid() final { return true; }
  std::string OfferScene() const final { return {}; }
  int priority() const override { return -300; }
  bool type() const override { return true; }

  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  bool CanBeShown(const std::string& current_scene, const std::string& target_scene) override;
  virtual bool CanBeShown(const std::string& current_scene);

 protected:
  virtual void OnShow(const std::string& /*current_scene*/) {}
};

}  // namespace Core

/// Shows an interstitial of the promo manager to a player who has the other adverts switched off.
/// `ScenesList` names the only scenes that it may follow.
class PremiumInterAdBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() final { return ScenesList().empty(); }
  bool IsValid() final { return true; }
  std::string OfferScene() const final { return {}; }
  int priority() const final { return -290; }
  bool type() const override { return true; }

  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;
  bool CanBeShown(const std::string& current_scene, const std::string& target_scene) override;
  virtual bool CanBeShown(const std::string& current_scene);

 protected:
  virtual void OnShow(const std::string& /*current_scene*/) {}
};

}  // namespace Klemo::ADS
