#pragma once

#include <vector>

#include "framework/klemo.h"
#include "platform/scene/component.h"

namespace Klemo {

/// Corrects the size of its node's camera, once, for a screen of another shape than it was set up for.
class SmartAspectRatio final : public Component {
 public:
  struct Aspect {
    int x;
    int y;
    /// How much to correct: 0 not at all, 1 half, 2 fully.
    float type;
  };

  static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

  /// The long and the short side of the shape that the camera was set up for.
  int defaultAspectX = 16;
  int defaultAspectY = 9;
  /// The longest first. The first that is no longer than the screen applies.
  std::vector<Aspect> aspects = {{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                 {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

 private:
  void OnWake() override;

  float FractionFor(float screen_ratio) const;
};

}  // namespace Klemo

namespace Klemo::Linker {
using SmartAspectRatio = Klemo::SmartAspectRatio;
}
