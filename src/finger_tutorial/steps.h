#pragma once

// The gestures that are made on one spot. Those that travel are in travelling_steps.h.

#include "finger_tutorial/tutorial_primitive.h"

namespace Klemo_Tutorials {

/// Taps once in each loop. Made from a node it follows that node, and then runs no update callbacks.
class Tap final : public TutorialPrimitiveBase<Tap> {
 public:
  Tap(Spot spot, bool scale_while_tap);

 private:
  void DefineAnimation() override;
  void CreateTweens() override;

  Spot _tapPosition;
  bool _scaleWhileTap;
};

class DoubleTap final : public TutorialPrimitiveBase<DoubleTap> {
 public:
  /// There is only one double tap, with or without scaling.
  DoubleTap(Spot spot, bool /*scale_while_tap*/) : tapPosition(spot) {}

 private:
  void DefineAnimation() override;
  void CreateTweens() override;
  void Adopt(Node& parent) override { Follow(parent); }

  Spot tapPosition;
};

/// Presses and stays down; for a negative time, for ever.
class TapNHold final : public TutorialPrimitiveBase<TapNHold> {
 public:
  TapNHold(Spot spot, float hold_seconds);

 private:
  void DefineAnimation() override;
  void CreateTweens() override;

  Spot tapPosition;
};

class Circle final : public TutorialPrimitiveBase<Circle> {
 public:
  Circle(Spot spot, RotationType direction) : _position(spot), _direction(direction) {}

 private:
  void DefineAnimation() override;
  void CreateTweens() override;

  Spot _position;
  RotationType _direction;
};

/// Points in a direction, with the whole hand turned anticlockwise by an angle.
class Point final : public TutorialPrimitiveBase<Point> {
 public:
  Point(Spot spot, Directions towards, float degrees);

 private:
  void DefineAnimation() override;
  void CreateTweens() override;

  Spot pointPosition;
  Directions direction;
  float _angle;
};

class Shake final : public TutorialPrimitiveBase<Shake> {
 public:
  explicit Shake(Spot spot) : shakePosition(spot) { _isParentAvaliable = true; }

 private:
  void DefineAnimation() override;
  void CreateTweens() override;

  Spot shakePosition;
};

/// Turns two fingers. Its `SetParent` acts on the finger at once, so call that after making the tutorial.
class Twist final : public TutorialPrimitiveBase<Twist> {
 public:
  Twist(Spot spot, RotationType rotation) : twistPosition(spot), rotationType(rotation) {}

 private:
  void DefineAnimation() override;
  void CreateTweens() override;
  void Adopt(Node& parent) override;

  Spot twistPosition;
  RotationType rotationType;
};

class Wipe final : public TutorialPrimitiveBase<Wipe> {
 public:
  explicit Wipe(Spot spot) : cleanPosition(spot) { _isParentAvaliable = true; }

 private:
  void DefineAnimation() override;
  void CreateTweens() override;

  Spot cleanPosition;
};

/// Spreads or pinches two fingers. Its `SetParent` acts on the finger at once, like that of `Twist`.
class Zoom final : public TutorialPrimitiveBase<Zoom> {
 public:
  Zoom(Spot spot, ZoomType zoom);

 private:
  void DefineAnimation() override;
  void CreateTweens() override;
  void Adopt(Node& parent) override { _finger->SetParent(parent); }

  Spot tapPosition;
  ZoomType type;
};

}  // namespace Klemo_Tutorials
