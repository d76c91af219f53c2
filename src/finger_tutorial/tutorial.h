#pragma once

#include <memory>
#include <vector>

#include "finger_tutorial/tutorial_primitive.h"

namespace Klemo_Tutorials {

/// Plays a chain of gestures with one finger of the pool, which it gives back when it completes, is stopped
/// or is destroyed. It may be destroyed from any of its callbacks.
class FingerTutorial final : public Object {
 public:
  using Step = std::shared_ptr<ITutorialPrimitive>;

  explicit FingerTutorial(Step step) : FingerTutorial(std::vector{std::move(step)}) {}
  /// Throws if there are none.
  explicit FingerTutorial(std::vector<Step> steps);
  ~FingerTutorial() override { Stop(); }

  /// From the first step.
  void Play();
  /// Plays the active step again, if there is one.
  void Show();
  /// Stops the active step, but keeps the finger and goes on calling the update callback.
  void Hide();
  /// There is no way back but `Play` or `Show`.
  void Pause();
  /// Completes the active step.
  void NextStep();
  /// Ends it without a callback.
  void Stop();

  /// How often the whole chain plays.
  FingerTutorial& SetLoops(int count);
  FingerTutorial& OnComplete(Action<> callback);
  FingerTutorial& OnUpdate(Action<> callback);
  /// Never calls it: a step has callbacks of its own for that.
  FingerTutorial& OnStepComplete(const Action<>&) { return *this; }

  Ref<Finger> GetFinger() const { return _finger; }
  /// False also during the later steps of a chain, since the finger hides between two steps.
  bool IsPlaying() const { return _isPlaying; }

 private:
  bool holds_finger() const { return holds_finger_ && _finger; }
  void TakeFinger();
  void ReleaseFinger();
  void PlayStep(const Step& step);
  void ContinueWith(std::size_t index);
  void NextLoop();
  void Finish();

  std::vector<Action<>> _OnCompleteCallbacks;
  int _loops = 1;
  Ref<Finger> _finger;
  Step _activePrimitive;
  bool _isPlaying = false;
  tween::Tween _hideFingerTween;
  Action<> _onUpdateCallback;
  std::vector<Step> _primitiveList;
  bool holds_finger_ = false;  // once released, `_finger` may be another tutorial's
};

}  // namespace Klemo_Tutorials
