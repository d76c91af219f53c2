/*
 * Links gestures through their completion callbacks: each step but the last starts its successor,
 * and the last one starts the chain again or finishes it. All steps share one finger, taken from
 * the pool when needed and given back by Stop or Finish. Callbacks check `holds_finger()` before
 * they go on, because a released finger may already serve another tutorial.
 */
#include "finger_tutorial/tutorial.h"

#include <stdexcept>

#include "finger_tutorial/finger_manager.h"
#include "finger_tutorial/finger_utils.h"
#include "platform/motion/tween.h"

namespace Klemo_Tutorials {

FingerTutorial::FingerTutorial(std::vector<Step> steps) : _primitiveList(std::move(steps)) {
  if (_primitiveList.empty()) throw std::invalid_argument("A tutorial needs a step");
  TakeFinger();
  // With three steps, step 0 continues with 1, step 1 with 2, and step 2 calls NextLoop. These
  // callbacks run after those that the caller has already added to a step.
  for (std::size_t next = 1; next < _primitiveList.size(); ++next) {
    _primitiveList[next - 1]->_OnComplete({this, [this, next] { ContinueWith(next); }});
  }
  _primitiveList.back()->_OnComplete({this, &FingerTutorial::NextLoop});
}

void FingerTutorial::Play() {
  _hideFingerTween.Kill();
  TakeFinger();
  if (_activePrimitive) _activePrimitive->Kill();
  PlayStep(_primitiveList.front());
  _finger->Resume();
  _isPlaying = true;
}

void FingerTutorial::Show() {
  _hideFingerTween.Kill();
  if (!_activePrimitive) return;
  TakeFinger();
  _finger->Show();
  _finger->Resume();
  _activePrimitive->Play();
  _isPlaying = true;
}

void FingerTutorial::Hide() {
  _isPlaying = false;
  if (!holds_finger()) return;
  _finger->Hide();
  if (_activePrimitive) _activePrimitive->Kill();
  _hideFingerTween.Kill();
  // The killed step no longer ticks, so this tween counts in its place and its value is not used.
  _hideFingerTween = tween::Value(*_finger, 0, 1, FingerUtils::kInfinity)
                         .SetLoops(tween::kEndless)
                         .OnUpdate(_onUpdateCallback);
}

void FingerTutorial::Pause() {
  _hideFingerTween.Kill();
  _isPlaying = false;
  if (!holds_finger()) return;
  _finger->Pause();
  if (const Step step = _activePrimitive) step->Pause();
}

void FingerTutorial::NextStep() {
  _hideFingerTween.Kill();
  // The local copy keeps the step alive while its callbacks run, since one of them may destroy
  // this tutorial.
  if (const Step step = _activePrimitive; step && holds_finger()) step->Complete();
}

void FingerTutorial::Stop() {
  _hideFingerTween.Kill();
  _isPlaying = false;
  if (!holds_finger()) return;
  for (const Step& step : _primitiveList) step->Kill();
  ReleaseFinger();
}

FingerTutorial& FingerTutorial::SetLoops(int count) {
  _loops = count;
  return *this;
}

FingerTutorial& FingerTutorial::OnComplete(Action<> callback) {
  _OnCompleteCallbacks.push_back(std::move(callback));
  return *this;
}

FingerTutorial& FingerTutorial::OnUpdate(Action<> callback) {
  for (const Step& step : _primitiveList) step->_OnUpdate(callback);
  _onUpdateCallback = std::move(callback);
  return *this;
}

void FingerTutorial::TakeFinger() {
  if (holds_finger()) return;
  _finger = FingerManager::GetAvaliableFinger();
  holds_finger_ = true;
  for (const Step& step : _primitiveList) step->SetFinger(_finger);
}

void FingerTutorial::ReleaseFinger() {
  holds_finger_ = false;
  _finger->Release();
}

void FingerTutorial::PlayStep(const Step& step) {
  _activePrimitive = step;
  step->Play();
}

void FingerTutorial::ContinueWith(std::size_t index) {
  if (!holds_finger()) return;  // an earlier callback of the step has stopped the tutorial
  // The finger stays hidden until the start callbacks of the next step show it again.
  Hide();
  PlayStep(_primitiveList[index]);
}

void FingerTutorial::NextLoop() {
  if (!holds_finger()) return;
  // `_loops` counts the plays that are left, the one just ended included: with 2, the first end
  // leaves 1 and starts again, the second leaves 0 and finishes. A count of 0 or less still plays
  // once.
  if (--_loops > 0) {
    PlayStep(_primitiveList.front());
  } else {
    Finish();
  }
}

void FingerTutorial::Finish() {
  if (_activePrimitive) _activePrimitive->Kill();
  _hideFingerTween.Kill();
  ReleaseFinger();

  // A callback may destroy this tutorial or play it again. The loop therefore runs over a copy of
  // the list, `self` is checked before a member is touched, and a finger that is held again means
  // a restart, which keeps `_isPlaying` as it is.
  const Ref<FingerTutorial> self = this;
  for (const Action<>& callback : std::vector(_OnCompleteCallbacks)) callback();
  if (self && !holds_finger()) _isPlaying = false;
}

}  // namespace Klemo_Tutorials
