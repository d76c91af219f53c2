#pragma once

#include <optional>

#include "game/util/device_screen_utils.h"

namespace Tintaro {

/// Moves its node out of the banner's way for as long as the banner shows.
class BannerSafeArea final : public Component {
 public:
  /// How far it moves, in its parent's units, for every hundred pixels of the banner's height.
  float _sizePercent = 100;
  /// `Undefined` stands for every device.
  DeviceScreenUtils::DeviceType _affectOnDeviceType = DeviceScreenUtils::DeviceType::Undefined;

 private:
  void OnWake() override { _deviceType = DeviceScreenUtils::GetDeviceType(); }
  void OnActive() override;
  void OnInactive() override;

  void GiveWay();
  void GoBack();

  DeviceScreenUtils::DeviceType _deviceType = DeviceScreenUtils::DeviceType::Undefined;
  std::optional<Vec3> _defPos;
};

}  // namespace Tintaro
