#pragma once

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "framework/klemo.h"

namespace Klemo {

using SceneSet = std::set<std::string, std::less<>>;

enum class OfferReply : std::uint8_t {
  /// The transition goes on.
  Skipped,
  /// The offer has made its own scene the target.
  ShownNoAds,
  /// A full-screen advert runs, and the transition waits until it closes.
  ShowWithAds,
};

/// Something that the scene loader asks at every scene change, behind the fade, whether it wants to act.
class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;

  /// An empty offer is never registered.
  virtual bool IsEmpty() = 0;
  /// An offer leaves the registry once this is false.
  virtual bool IsValid() = 0;
  /// The highest is asked first.
  virtual int priority() const = 0;
  virtual OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) = 0;
  virtual bool CanBeShown(const std::string& current_scene, const std::string& target_scene) = 0;
  /// The scenes that it concerns; each offer gives them a meaning of its own.
  virtual SceneSet ScenesList() const = 0;
  /// Empty for an offer without a scene of its own.
  virtual std::string OfferScene() const = 0;
  /// False for a service, which is asked at every change; true for one that acts only if it can be shown.
  virtual bool type() const = 0;
};

namespace SceneManagement {

namespace SceneOfferExtension {
/// Lets the scene change that `offer` interrupted go on.
void CompleteOffer(ISceneOffer& offer);
}  // namespace SceneOfferExtension

/// An offer that now and then leads a scene change through a scene of its own.
class SceneOfferBase : public ISceneOffer {
 public:
  /// Seconds of game time.
  static constexpr float default_interval = 65;

  static std::string target_scene();
  static bool IsInvalidScenesList(const SceneSet& list) { return list.empty(); }
  bool IsInvalidOfferScene(const std::string& name) const;
  bool SceneExistInBuild(const std::string& name) const;

  bool IsEmpty() override;
  bool IsValid() override { return true; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  bool CanBeShown(const std::string& current_scene, const std::string& target_scene) override;
  virtual bool CanBeShown(const std::string& current_scene);

  /// Seconds of game time from the end of one showing to the next.
  virtual float Interval(const std::string& /*current_scene*/) const { return default_interval; }
  bool IsDelayShowPassed(const std::string& current_scene) const;

  /// To be called when the offer's scene has done its work.
  virtual void OnComplete();

 protected:
  virtual OfferReply OnShow(const std::string& /*current_scene*/) { return OfferReply::ShownNoAds; }
  virtual OfferReply OnClose() { return OfferReply::Skipped; }

  float last_show_time = std::numeric_limits<float>::lowest();
  bool allowOnSameScene = false;
};

/// Keeps the screen awake in the scenes of its list.
class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  static void SetNeverSleep(bool neverSleep) { SetSleepTimeout(neverSleep); }
  static void SetSleepTimeout(bool neverSleep);

  bool IsEmpty() override;
  bool IsValid() override;
  int priority() const override { return 80; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  bool CanBeShown(const std::string&, const std::string&) override { return false; }
  std::string OfferScene() const override { return {}; }
  bool type() const override { return false; }

  /// True keeps the screen awake in every scene.
  virtual bool IsNeverSleepScreen() const { return false; }
  virtual bool IsNotSleep(const std::string& target_scene) const;
};

}  // namespace SceneManagement
}  // namespace Klemo
