#pragma once

#include <vector>

#include "finger_tutorial/tutorial_primitive.h"
#include "platform/motion/tween.h"

namespace Klemo_Tutorials {

/// The points through which a finger is dragged. Throws if there are none.
struct Route {
  Route(std::vector<Vec3> positions);
  Route(const std::vector<Ref<Node>>& nodes);
  Route(Spot from, Spot to) : start(from), points{from.position, to.position} {}

  Spot start;
  std::vector<Vec3> points;
};

/// Moves a pressed finger along a route.
class Drag final : public TutorialPrimitiveBase<Drag> {
 public:
  Drag(Route route, float seconds, tween::PathType path_type, tween::PathMode path_mode);
  Drag(Spot from, Spot to, float seconds, tween::PathType path_type, tween::PathMode path_mode)
      : Drag(Route(from, to), seconds, path_type, path_mode) {}

 private:
  void DefineAnimation() override;
  void CreateTweens() override;

  Route dragPositions;
  tween::PathType type;
  tween::PathMode mode;
};

/// Presses, moves along a route and lets go.
class DragNDrop final : public TutorialPrimitiveBase<DragNDrop> {
 public:
  DragNDrop(Route route, float seconds, tween::PathType path_type, tween::PathMode path_mode);
  DragNDrop(Spot from, Spot to, float seconds, tween::PathType path_type = tween::PathType::CatmullRom,
            tween::PathMode path_mode = tween::PathMode::Full3D)
      : DragNDrop(Route(from, to), seconds, path_type, path_mode) {}
  ~DragNDrop() override { drag.Kill(); }

  Pointer SetPathType(tween::PathType path_type);
  Pointer SetPathMode(tween::PathMode path_mode);

  void Kill() override { drag.Kill(); }
  void Pause() override;

 private:
  void DefineAnimation() override;
  void CreateTweens() override;

  tween::Tween StandStill();
  tween::Tween Travel();
  Action<> Updating(bool unscaled);

  Route wayPoints;
  tween::PathType type;
  tween::PathMode mode;
  tween::Sequence drag;
};

/// A quick stroke: on one spot towards a direction, or from one spot to another.
class Swipe final : public TutorialPrimitiveBase<Swipe> {
 public:
  enum class SwipeType { Position, Interval };

  Swipe(Spot spot, Directions direction, float degrees);
  Swipe(Spot from, Spot to);

  /// Also turns the finger upright again.
  void Kill() override;
  void Pause() override;

 private:
  void DefineAnimation() override;
  void CreateTweens() override;

  Spot _startPosition;
  Vec3 _endPosition{};
  float _angle = 0;
  SwipeType _swipeType;
  FingerAnimations _swipeAnimation;
};

}  // namespace Klemo_Tutorials
