#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "finger_tutorial/finger.h"

namespace Klemo_Tutorials {

/// One gesture, as a tutorial sees it.
class ITutorialPrimitive {
 public:
  virtual ~ITutorialPrimitive() = default;

  /// From its start, in place of any earlier play.
  virtual void Play() = 0;
  /// Stops it without a callback.
  virtual void Kill() = 0;
  /// Freezes at least the finger's animation.
  virtual void Pause() = 0;
  /// Stops it and runs its completion callbacks.
  virtual void Complete() = 0;
  virtual void SetFinger(Ref<Finger> finger) = 0;

  virtual void _OnStart(Action<> callback) = 0;
  virtual void _OnComplete(Action<> callback) = 0;
  virtual void _OnUpdate(Action<> callback) = 0;
  virtual void _SetDelay(float seconds) = 0;
  virtual void _SetLoops(int cycles, tween::LoopType type) = 0;
  virtual void _SetSpeedBase(bool speed_based) = 0;
  virtual void _SetEase(Ease ease) = 0;
  virtual void _SetUpdate(bool unscaled_time) = 0;
};

/// A place in the world. One that was read from a node also tells which camera or canvas shows it.
struct Spot {
  Spot(Vec3 position) : position(position) {}
  Spot(Node& node) : position(node.position()), node(node) {}

  Vec3 position;
  Ref<Node> node;
};

/// What all gestures share: settings, callbacks, and the one tween that times or moves the finger.
class GestureStep : public ITutorialPrimitive,
                    public Object,
                    public std::enable_shared_from_this<GestureStep> {
 public:
  using Callbacks = std::vector<Action<>>;

  ~GestureStep() override { tween_.Kill(); }

  void Play() override;
  void Kill() override { tween_.Kill(); }
  void Pause() override;
  void Complete() override;
  void SetFinger(Ref<Finger> finger) override { _finger = finger; }

  void _OnStart(Action<> callback) override { _onStartCallbacks.push_back(std::move(callback)); }
  void _OnComplete(Action<> callback) override { _onCompleteCallbacks.push_back(std::move(callback)); }
  void _OnUpdate(Action<> callback) override { _onUpdateCallbacks.push_back(std::move(callback)); }
  void _OnPause(Action<> callback) { _onPauseCallbacks.push_back(std::move(callback)); }
  void _OnStepComplete(Action<> callback) { _onStepCompleteCallbacks.push_back(std::move(callback)); }
  void _OnWayPointChange(Action<> callback) { _onWaypointChangeCallbacks.push_back(std::move(callback)); }
  void _SetDelay(float seconds) override { _delay = seconds; }
  void _SetLoops(int cycles, tween::LoopType type) override;
  void _SetSpeedBase(bool speed_based) override { _speedBased = speed_based; }
  void _SetEase(Ease ease) override { _ease = ease; }
  void _SetUpdate(bool unscaled_time) override { _unscaledTime = unscaled_time; }

  /// The step's settings and callbacks, for its tween.
  tween::Params tParams();
  void StartCallbacks(const Callbacks& callbacks);

 protected:
  enum class Clock { Game, AsSet };

  virtual void DefineAnimation() {}
  virtual void CreateTweens() {}
  /// Makes the finger follow `parent`, if this gesture allows it.
  virtual void Adopt(Node& parent);

  /// Ends the last play's tween and puts the finger at `spot`.
  void Place(const Spot& spot);
  /// Makes `tween` the step's own, with the step's settings.
  void Run(const tween::Tween& tween, Clock clock);
  /// Keeps the finger at `spot`, with a tween that only counts the time.
  void Stay(const Spot& spot, float seconds, Clock clock);
  void Follow(Node& parent);
  void MoveFingerTo(Ref<Node> target);
  Action<> Running(const Callbacks& callbacks);

  Callbacks _onStartCallbacks;
  Callbacks _onCompleteCallbacks;
  Callbacks _onStepCompleteCallbacks;
  Callbacks _onPauseCallbacks;
  Callbacks _onUpdateCallbacks;
  Callbacks _onWaypointChangeCallbacks;
  int _loops = 1;
  tween::LoopType _loopType = tween::LoopType::Restart;
  float _duration = 1;
  float _delay = 0;
  Ease _ease = Ease::Linear;
  bool _speedBased = false;
  bool _unscaledTime = false;
  Ref<Finger> _finger;
  bool _isParentAvaliable = false;
  Ref<Node> _parent;
  tween::Tween tween_;

 private:
  void ShowFinger() { _finger->Show(); }
};

/// Gives the gesture `T` its chained setters. Steps are shared between their maker and their tutorial:
///
///     FingerTutorial tutorial(Tap::Create(button, false)->SetLoops(tween::kEndless));
template <class T>
class TutorialPrimitiveBase : public GestureStep {
 public:
  using Pointer = std::shared_ptr<T>;

  /// Takes what a constructor of `T` takes.
  template <class... Args>
  static Pointer Create(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
  }

  Pointer OnStart(Action<> callback) { return With(&GestureStep::_OnStart, std::move(callback)); }
  Pointer OnComplete(Action<> callback) { return With(&GestureStep::_OnComplete, std::move(callback)); }
  Pointer OnPause(Action<> callback) { return With(&GestureStep::_OnPause, std::move(callback)); }
  Pointer OnStepComplete(Action<> callback) {
    return With(&GestureStep::_OnStepComplete, std::move(callback));
  }
  Pointer OnUpdate(Action<> callback) { return With(&GestureStep::_OnUpdate, std::move(callback)); }
  Pointer OnWayPointChange(Action<> callback) {
    return With(&GestureStep::_OnWayPointChange, std::move(callback));
  }

  Pointer SetDelay(float seconds) { return With(&GestureStep::_SetDelay, seconds); }
  Pointer SetLoops(int cycles, tween::LoopType type = tween::LoopType::Restart) {
    return With(&GestureStep::_SetLoops, cycles, type);
  }
  Pointer SetSpeedBase(bool speed_based) { return With(&GestureStep::_SetSpeedBase, speed_based); }
  Pointer SetEase(Ease ease) { return With(&GestureStep::_SetEase, ease); }
  Pointer SetUpdate(bool unscaled_time) { return With(&GestureStep::_SetUpdate, unscaled_time); }
  Pointer SetParent(Node& parent) { return With(&TutorialPrimitiveBase::Adopt, parent); }

 protected:
  Pointer self() { return std::static_pointer_cast<T>(shared_from_this()); }

 private:
  template <class Setter, class... Args>
  Pointer With(Setter setter, Args&&... args) {
    (this->*setter)(std::forward<Args>(args)...);
    return self();
  }
};

}  // namespace Klemo_Tutorials
