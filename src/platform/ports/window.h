#pragma once

#include "platform/core/maths.h"
#include "platform/ports/port.h"

namespace platform {

/// The screen. Its `Poll` feeds `Input`, and tells the `Application` of pause, focus and a wish to quit.
class WindowPort : public Port {
 public:
  virtual Size size() const = 0;
  virtual Rect safe_area() const = 0;
  virtual float dpi() const = 0;
};

/// Screen positions are pixels from the lower left corner.
namespace Screen {

inline Size size() { return GetPort<WindowPort>().size(); }
inline int width() { return size().x; }
inline int height() { return size().y; }
/// What no notch or system bar covers.
inline Rect safe_area() { return GetPort<WindowPort>().safe_area(); }
inline float dpi() { return GetPort<WindowPort>().dpi(); }

}  // namespace Screen

}  // namespace platform
