/*
 * Passes the banner's size and anchor to derived classes on each change, and lays a collider over
 * the banner in world space.
 */
#include "ads/banner_listener.h"

#include "framework/ui/get_screen.h"
#include "platform/ports/window.h"
#include "platform/scene/node.h"

namespace Klemo::ADS::Core {

Vec2 BannerListener::GetAnchor(BannerPosition position) {
  // In the order of the positions, up to the last one at an edge.
  constexpr Vec2 kAnchors[] = {{0.5f, 1}, {0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {1, 0}};
  const auto index = static_cast<std::size_t>(position);
  // Positions past the table, such as index 6, give the corner (0, 0).
  return index < std::size(kAnchors) ? kAnchors[index] : Vec2(0);
}

void BannerListener::UpdateBannerPanel() {
  if (!AdsManager::GetBannerVisible()) return BannerUpdated(Vec2(0), GetAnchor(BannerPosition::BottomCenter));
  BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
}

void BannerListener::OnActive() {
  // The events tell only of changes, so a banner that is already up has to be read here.
  UpdateBannerPanel();
  AdsManager::OnBannerShown() += {this, &BannerListener::UpdateBannerPanel};
  AdsManager::OnBannerHidden() += {this, &BannerListener::UpdateBannerPanel};
  AdsManager::OnAdsEnabled() += {this, &BannerListener::OnAdsEnabled};
}

void BannerListener::OnInactive() {
  AdsManager::OnBannerShown() -= {this, &BannerListener::UpdateBannerPanel};
  AdsManager::OnBannerHidden() -= {this, &BannerListener::UpdateBannerPanel};
  AdsManager::OnAdsEnabled() -= {this, &BannerListener::OnAdsEnabled};
}

void BannerPannelCollider::OnWake() {
  collider2d_ = node().GetOrAdd<BoxCollider>();
  main_camera_ = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Vec2 size, Vec2 anchor) {
  if (!collider2d_) return;
  Vec2 world_size(0);
  Vec2 anchor_point(0);
  if (main_camera_) {
    // Subtracting the converted origin leaves a pure size, whatever the camera's position.
    world_size = main_camera_->ScreenToWorld(size) - main_camera_->ScreenToWorld(Vec2(0));
    anchor_point = main_camera_->ScreenToWorld(anchor * Vec2(Screen::size()));
  }
  // The margin is a share of the height on both axes: a 10 by 2 banner with margin 0.2 gives 10.4
  // by 2.4.
  collider2d_->size = world_size + world_size.y * margin;
  // Moves the box from the screen's edge inwards. For anchor (0.5, 0) and height 2, the centre
  // lies 1 above the bottom edge.
  collider2d_->offset = (0.5f - anchor) * world_size;
  node().SetPosition(Vec3(anchor_point, 0));
}

}  // namespace Klemo::ADS::Core
