#pragma once

#include "ads/ads_manager.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"

namespace Klemo::ADS::Core {

/// Is told how much of the screen the banner takes, whenever it comes or goes.
class BannerListener : public Component {
 public:
  /// As fractions of the screen.
  static Vec2 GetAnchor(BannerPosition position);

  void UpdateBannerPanel();
  void UpdateBanner() { UpdateBannerPanel(); }

 protected:
  /// `size` is in pixels, and zero while the banner is hidden.
  virtual void BannerUpdated(Vec2 /*size*/, Vec2 /*anchor*/) {}

  void OnActive() override;
  void OnInactive() override;

 private:
  void OnAdsEnabled(bool) { UpdateBannerPanel(); }
};

/// Keeps its node's box collider over the banner, so that a touch there does not reach the game below.
class BannerPannelCollider final : public BannerListener {
 public:
  /// How much larger than the banner it is each way, in banner heights.
  float margin = 0.2f;

 private:
  void OnWake() override;
  void BannerUpdated(Vec2 size, Vec2 anchor) override;

  Ref<BoxCollider> collider2d_;
  Ref<Camera> main_camera_;
};

}  // namespace Klemo::ADS::Core
