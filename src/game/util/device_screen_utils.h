#pragma once

#include <vector>

#include "game/tintaro.h"
#include "platform/ui/canvas.h"

namespace Tintaro {

namespace DeviceScreenUtils {

enum class DeviceType { Undefined = 0, Phone = 1, Tablet = 2 };

/// Never `Undefined`.
DeviceType GetDeviceType();
float GetDiagonalSizeInInches();
float GetDPI();

}  // namespace DeviceScreenUtils

/// Enlarges the reference resolution of canvases, so that their elements come out smaller on a tablet.
class CanvasScaleWithScreen final : public Component {
 public:
  Vec2 _phoneAdd{0, 0};
  Vec2 _tabletAdd{400, 400};
  /// If empty, the nearest one on or above this node.
  std::vector<Ref<CanvasScaler>> _canvases;

 private:
  void OnWake() override;
  void OnFirstFrame() override;
};

}  // namespace Tintaro
