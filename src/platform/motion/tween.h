#pragma once

#include <functional>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/maths.h"
#include "platform/motion/tween_handle.h"
#include "platform/scene/node.h"

namespace platform {
class Camera;
class Graphic;
class Image;
}  // namespace platform

/// Each function here starts a tween at once. It runs in game time, eases out, goes on while its target is
/// inactive and dies with it.
///
///     pulse_ = tween::Scale(node(), 1.1f, 0.5f).SetLoops(tween::kEndless, tween::LoopType::Yoyo);
namespace platform::tween {

/// Hands each value on the way to `apply`, which may be empty.
Tween Value(const Object& target, float from, float to, float seconds, Action<float> apply = nullptr);
/// Has no target: the action knows its own owner.
Tween DelayedCall(float seconds, Action<> action);
/// An empty sequence, with a linear ease.
Sequence NewSequence(const Object& target);

Tween Move(Node& node, Vec3 to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween LocalMove(Node& node, Vec3 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween AnchoredMove(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, float to, float seconds);

/// Hops to a place in the world, in arcs that rise by `height`.
Tween Jump(Node& node, Vec3 to, float height, int jumps, float seconds);

enum class PathType { Linear, CatmullRom };
/// `Flat` leaves the node's depth alone.
enum class PathMode { Full3D, Flat };

/// From where the node is through `points` in the world, at an even speed. A curve is followed in
/// `resolution` straight pieces from each point to the next.
Tween Path(Node& node, std::vector<Vec3> points, float seconds, PathType type = PathType::Linear,
           PathMode mode = PathMode::Full3D, int resolution = 10);

/// Squashes and stretches; at strength 1, by up to a third. It dies down and leaves the node as it would be
/// without it, even if something else scales it meanwhile. `vibrato` is swings per second; each turns back,
/// give or take `randomness` degrees.
Tween ShakeScale(Node& node, float seconds, float strength = 1, int vibrato = 10, float randomness = 90);

Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float to_amount, float seconds);
Tween OrthoSize(Camera& camera, float to, float seconds);

/// Pauses all that are playing, and returns those.
std::vector<Handle> PauseAll();
/// How many tweens and sequences there are, not counting those within sequences.
int ActiveCount();

// For the frame loop.
void Update();
void LateUpdate();

}  // namespace platform::tween
