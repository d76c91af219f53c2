#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>

#include "ads/ads_manager.h"
#include "framework/scenes/scene_offer.h"
#include "framework/ui/ordered_views.h"
#include "framework/ui/service_fade.h"

namespace Klemo::ADS {
namespace Core {

/// Decides, scene by scene, whether the banner may show and where. It is the lowest of the ordered views, so
/// any overlay hides the banner. Requests hold until the end of the scene; those that are made behind the
/// fade count for the scene that follows.
class BaseBannerLifecycle : public Object, public IFadeCallbackReceiver, public IOrderedView {
 public:
  void Hide();
  void Show();
  void SetPositionInternal(BannerPosition position);
  /// Forgets the requests.
  void RefreshForCurrentScene();
  [[deprecated(
      "Please stop use any methods from AdsManager.smallBannerLifecycle. Instead, use similar methods from "
      "the AdsManager.")]] void
  OverrideSettings(std::optional<bool> visible, BannerPosition position);

  /// Applies the rules and the requests to the active scene.
  void RestoreImpression();

  bool IsVisible() const { return visible_now_; }
  bool IsVisible(const std::string& scene) const;
  /// With neither a request nor a scene, where the banner is now.
  BannerPosition GetPosition(const std::string& scene) const;

  void OnScreenBeganToGetDark() override;
  void OnScreenBecameFullyVisible() override;
  void OnVisibilityChanged(bool visible) override;

  /// Lifecycles of one type are the same rules.
  bool operator==(const BaseBannerLifecycle& other) const { return typeid(*this) == typeid(other); }
  std::size_t GetHashCode() const { return typeid(*this).hash_code(); }

 protected:
  /// Takes the place and the state of `previous`, if there is one. The advert manager does not own it.
  explicit BaseBannerLifecycle(Ref<BaseBannerLifecycle> previous);

  virtual bool IsVisibleOnScene(const std::string& /*scene_name*/) const { return true; }
  virtual int GetVisibleOrder() const { return std::numeric_limits<int>::min(); }
  virtual BannerPosition GetPositionOnScene(const std::string& /*scene_name*/) const {
    return BannerPosition::BottomCenter;
  }
  /// `Undefined` hides the banner while the screen is dark.
  virtual BannerPosition GetPositionOnScreenFade() const { return BannerPosition::Undefined; }
  virtual void OnPositionChanged(BannerPosition) {}

 private:
  enum class Request : std::uint8_t { FollowScene, Shown, Hidden };

  void TakeOver(BaseBannerLifecycle& previous);
  void ForgetRequests();
  bool IsAllowedToShow() const;
  void SetPositionNative(BannerPosition position);
  void ShowInternal();
  void HideInternal();

  Request visible_by_api_ = Request::FollowScene;
  BannerPosition position_by_api_ = BannerPosition::Undefined;
  bool visible_now_ = false;
  bool should_visible_ = false;
  bool screen_is_faded_ = false;
};

/// A banner at the bottom of every scene.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
 public:
  /// Takes over from the lifecycle in force.
  SmallBannerAdLifecycle() : BaseBannerLifecycle(AdsManager::bannerLifecycle()) {}
  explicit SmallBannerAdLifecycle(Ref<BaseBannerLifecycle> previous) : BaseBannerLifecycle(previous) {}
};

}  // namespace Core

/// The game's rules, which keep the banner out of the menus.
class SmallBannerLifecycle final : public Core::SmallBannerAdLifecycle {
 public:
  /// The start-up hook that puts them in force.
  static void StaticAwake();

 private:
  bool IsVisibleOnScene(const std::string& scene_name) const override;
  BannerPosition GetPositionOnScene(const std::string& scene_name) const override;

  SceneSet not_allowed_scenes_ = {"MainMenu", "StartScene", "RateMeScene", "HomeADSBox"};
  std::map<std::string, BannerPosition> position_override_scenes_ = {{"Dorla", BannerPosition::BottomCenter}};
};

}  // namespace Klemo::ADS
