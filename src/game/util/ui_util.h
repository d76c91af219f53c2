#pragma once

#include <cmath>

#include "game/tintaro.h"
#include "platform/ui/event_system.h"

namespace Tintaro::UIUtil {

/// Seconds between two checks of what has scrolled out of view.
inline constexpr float UpdatingElementsDelay = 0.4f;
// How far from the middle, in world units, an element counts as in view.
inline constexpr float VisibleAreaByX = 5;
inline constexpr float VisibleAreaByY = 10;

inline bool IsPointerOverUIObject() { return EventSystem::IsPointerOverInterface(); }
inline bool IsButtonInVisibleAreaByX(float x) { return std::abs(x) < VisibleAreaByX; }
inline bool IsButtonInVisibleAreaByY(float y) { return std::abs(y) < VisibleAreaByY; }

}  // namespace Tintaro::UIUtil
