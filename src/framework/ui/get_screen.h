#pragma once

#include "framework/klemo.h"
#include "platform/core/maths.h"
#include "platform/graphics/camera.h"

/// The part of the world that is on the screen. Each call looks for the camera again; all but `FindCamera`
/// throw if there is none.
namespace Klemo::GetScreen {

/// The main camera, or else one named "Main Camera", or else any.
Ref<Camera> FindCamera();

Vec3 ScreenToWorldPoint(Vec2 point);
Vec2 WorldToScreenPoint(Vec3 point);

/// The lower left and the upper right corner of a camera's view.
Vec3 MinWorld(const Camera& cam);
Vec3 MaxWorld(const Camera& cam);

inline float left() { return MinWorld(*FindCamera()).x; }
inline float right() { return MaxWorld(*FindCamera()).x; }
inline float bottom() { return MinWorld(*FindCamera()).y; }
inline float top() { return MaxWorld(*FindCamera()).y; }
inline float width() { return right() - left(); }
inline float height() { return top() - bottom(); }

}  // namespace Klemo::GetScreen
