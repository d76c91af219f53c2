/*
 * Shifts a node up or down while an advert banner shows, and puts it back when the banner hides.
 * Both moves start from the position stored at the first shift, so repeated signals don't add up.
 */
#include "game/util/banner_safe_area.h"

#include "ads/ads_manager.h"

namespace Tintaro {
namespace {

/// 1 for up, -1 for down.
float AwayFrom(BannerPosition banner) {
  using enum BannerPosition;
  if (banner == BottomLeft || banner == BottomCenter || banner == BottomRight) return 1;
  if (banner == TopLeft || banner == TopCenter || banner == TopRight) return -1;
  // Any other position gives no direction, so the node stays where it is.
  return 0;
}

}  // namespace

void BannerSafeArea::OnActive() {
  AdsManager::OnBannerShown() += {this, &BannerSafeArea::GiveWay};
  AdsManager::OnBannerHidden() += {this, &BannerSafeArea::GoBack};
  // The banner may already be showing, in which case no signal would come.
  GiveWay();
}

void BannerSafeArea::OnInactive() {
  AdsManager::OnBannerShown() -= {this, &BannerSafeArea::GiveWay};
  AdsManager::OnBannerHidden() -= {this, &BannerSafeArea::GoBack};
}

void BannerSafeArea::GiveWay() {
  if (_affectOnDeviceType != DeviceScreenUtils::DeviceType::Undefined && _affectOnDeviceType != _deviceType)
    return;
  if (!AdsManager::GetBannerVisible()) return;
  if (!_defPos) _defPos = node().local_position();
  // With a banner 150 pixels high and _sizePercent at 50, the node moves by 75 units.
  const float offset = AdsManager::GetBannerSizeInPX().y * _sizePercent / 100;
  node().SetLocalPosition(*_defPos + Vec3(0, offset * AwayFrom(AdsManager::GetAdPos()), 0));
}

void BannerSafeArea::GoBack() {
  if (_defPos) node().SetLocalPosition(*_defPos);
}

}  // namespace Tintaro
