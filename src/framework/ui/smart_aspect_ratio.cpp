/*
 * Looks up the screen's shape in a table and rescales the camera's orthographic size by the share
 * found there.
 */
#include "framework/ui/smart_aspect_ratio.h"

#include "platform/graphics/camera.h"
#include "platform/ports/window.h"
#include "platform/scene/node.h"

namespace Klemo {

float SmartAspectRatio::SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
  // A share of 2 keeps the visible width and 0 keeps the size: a size of 5 set up for 16:9 becomes
  // about 5.56 at 16:10, or 5.26 with a share of 1.
  return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction / 2) + aspect);
}

void SmartAspectRatio::OnWake() {
  const Vec2 screen = Screen::size();
  const Vec2 sides(defaultAspectX, defaultAspectY);
  const bool landscape = screen.y < screen.x;
  const float default_aspect = landscape ? sides.x / sides.y : sides.y / sides.x;
  const float screen_ratio = landscape ? screen.x / screen.y : screen.y / screen.x;
  if (Approximately(default_aspect, screen_ratio)) return;

  if (const float fraction = FractionFor(screen_ratio); fraction != 0) {
    Camera& camera = *node().Get<Camera>();
    camera.orthographic_size =
        SizeForAspect(camera.orthographic_size, camera.aspect(), fraction, default_aspect);
  }
  Destroy(this);
}

float SmartAspectRatio::FractionFor(float screen_ratio) const {
  const float hundredths = std::nearbyint(screen_ratio * 100);
  for (const Aspect& aspect : aspects) {
    // Rounding the screen but truncating the entry lets near matches through: a 16:9 screen counts
    // as 178 against 177.
    if (hundredths >= std::trunc(100.0f * aspect.x / aspect.y)) return aspect.type;
  }
  return 0;
}

}  // namespace Klemo
