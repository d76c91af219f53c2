#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "framework/scenes/scene_loader.h"
#include "integrations/rate_me/rate_me_plugin.h"

namespace RateMePlugin {

/// Leads a scene change through the scene of the rate-me dialogue, after the scenes of its list.
class RataMeBaseOffer : public Object, public SceneManagement::SceneOfferBase {
 public:
  /// For `Install`: makes `T` a scene offer, and the one that the developer menu describes.
  template <std::derived_from<RataMeBaseOffer> T>
  static void InitializeGameOffer() {
    SceneManagement::SceneLoaderBase::InitializeSceneOffer<T>();
    game_offer() = []() -> std::unique_ptr<RataMeBaseOffer> { return std::make_unique<T>(); };
  }
  static void AddRateMeInfoToHiddenMenu(std::string& infoBuilder);

  RataMeBaseOffer() { allowOnSameScene = true; }

  int priority() const override { return 50; }
  bool type() const override { return true; }
  bool IsEmpty() override;
  using SceneOfferBase::CanBeShown;
  bool CanBeShown(const std::string& current_scene) override;

 protected:
  OfferReply OnShow(const std::string& current_scene) override;

  // Obsolete: override `CanBeShown` and `OnShow` instead.
  virtual bool ExtraConditions(const std::string& /*current*/, const std::string& /*target*/) { return true; }
  virtual void OnShowDialog(const std::string& /*current*/, const std::string& /*target*/) {}
  virtual bool IsCanBeShown(const std::string& /*current*/) { return true; }

 private:
  using Factory = std::unique_ptr<RataMeBaseOffer> (*)();

  static Factory& game_offer();

  void OnCloseDialog(bool positive);
};

/// The game's offer. It lists no scene, and so never comes between two: only the buttons open the dialogue.
class RateMeOffer final : public RataMeBaseOffer {
 public:
  static constexpr char kScene[] = "RateMeScene";

  SceneSet ScenesList() const override { return rate_me_after_end; }
  std::string OfferScene() const override { return kScene; }
  using RataMeBaseOffer::CanBeShown;
  bool CanBeShown(const std::string&) override { return false; }

  int rate_us_counter = 0;
  SceneSet rate_me_after_end;
};

}  // namespace RateMePlugin
