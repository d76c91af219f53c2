#pragma once

#include <initializer_list>
#include <string_view>

#include "framework/klemo.h"
#include "platform/ui/canvas_element.h"

namespace platform {
class Animator;
}

namespace Klemo {

namespace Utils {

/// Where the main camera's aspect lies between the two, from 0 to 1. It is 0 without a camera.
float GetAspectDelta(float min_aspect, float max_aspect);

/// In seconds; 0, with an error in the log, if the animator has no such clip.
float GetClipLength(const Animator& animator, std::string_view clipName);

/// Fades a group in unscaled time. With `toggle_object`, its node is switched on before a full fade-in and
/// off after a full fade-out.
Routine FadeAction(Ref<CanvasGroup> group, float target, float duration, Action<> callback = nullptr,
                   bool toggle_object = false);

}  // namespace Utils

namespace RectTransformUtils {

/// The rectangle stays where it is.
void CenterPivot(RectTransform& rect);
Vec2 MultiplyV2(std::initializer_list<Vec2> factors);

}  // namespace RectTransformUtils

}  // namespace Klemo
