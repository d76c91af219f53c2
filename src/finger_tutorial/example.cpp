/*
 * Shows the finger's gestures one after another on nodes of the scene. On waking, the component
 * readies the pool, builds a tutorial from the list in `MakeSteps`, keeps a reference to the
 * finger it took, and starts it with `CheckInput` as its update callback. From then on control
 * comes back only through that callback, which reads the input and tells the tutorial to hide,
 * show or go on.
 */
#include "finger_tutorial/example.h"

#include "finger_tutorial/finger_manager.h"
#include "finger_tutorial/steps.h"
#include "finger_tutorial/travelling_steps.h"
#include "platform/ports/input.h"

namespace Klemo_Tutorials {
namespace {

constexpr int kRounds = 1000;
constexpr float kDragSeconds = 2;

}  // namespace

void EXAMPLE::OnWake() {
  // Comes first because it fills in the animation lengths that the steps take their durations
  // from. If the startup hook has already run, it returns at once.
  FingerManager::Init();
  tutorial_ = std::make_unique<FingerTutorial>(MakeSteps());
  finger = tutorial_->GetFinger();
  tutorial_->SetLoops(kRounds).OnUpdate({this, &EXAMPLE::CheckInput}).Play();
}

// All steps but the last two are endless, so they go on until `CheckInput` calls `NextStep`. The
// hold at the end asks for 5 loops of 5 seconds, which is 25 seconds.
std::vector<FingerTutorial::Step> EXAMPLE::MakeSteps() const {
  using enum Directions;
  using enum RotationType;
  using enum tween::PathType;
  using tween::kEndless;
  constexpr auto kMode = tween::PathMode::Full3D;

  // `at` throws if a list is too short, so `back` is not reached with fewer than two nodes. With
  // exactly two, `last` and `second` are the same node.
  Node& first = *array.at(0);
  Node& second = *array.at(1);
  Node& last = *array.back();
  Node& aside = *array2.at(0);
  return {
      Circle::Create(first, ClockWise)->SetLoops(kEndless),
      Circle::Create(first, CounterClockWise)->SetLoops(kEndless),
      Drag::Create(array, kDragSeconds, Linear, kMode)->SetLoops(kEndless),
      DoubleTap::Create(first, false)->SetLoops(kEndless),
      Drag::Create(array, kDragSeconds, Linear, kMode)->SetLoops(kEndless, tween::LoopType::Yoyo),
      Drag::Create(array, kDragSeconds, CatmullRom, kMode)->SetLoops(kEndless),
      DragNDrop::Create(array, kDragSeconds, Linear, kMode)->SetLoops(kEndless),
      DragNDrop::Create(array, kDragSeconds, CatmullRom, kMode)->SetLoops(kEndless),
      Swipe::Create(aside, last)->SetLoops(kEndless),
      // By position: a tap that follows a node would not call the input check.
      Tap::Create(second.position(), false)->SetLoops(kEndless),
      Tap::Create(second.position(), true)->SetLoops(kEndless),
      Swipe::Create(aside, last)->SetLoops(kEndless),
      Swipe::Create(aside, Left, 0)->SetLoops(kEndless),
      Swipe::Create(aside, Right, 0)->SetLoops(kEndless),
      Swipe::Create(aside, Up, 0)->SetLoops(kEndless),
      Swipe::Create(aside, Down, 0)->SetLoops(kEndless),
      Swipe::Create(aside, Down, 90)->SetLoops(kEndless),
      Shake::Create(first)->SetLoops(kEndless)->SetParent(first),
      Twist::Create(first, ClockWise)->SetLoops(kEndless)->SetDelay(1),
      Twist::Create(first, CounterClockWise)->SetLoops(kEndless),
      Point::Create(first, Right, 45)->SetLoops(kEndless),
      Point::Create(first, Left, 0)->SetLoops(kEndless),
      Point::Create(first, Up, 0)->SetLoops(kEndless),
      Point::Create(first, Down, 0)->SetLoops(kEndless),
      Wipe::Create(first)->SetLoops(5),
      TapNHold::Create(first, 5)->SetLoops(5),
  };
}

void EXAMPLE::CheckInput() {
  if (Input::KeyPressed(KeyCode::SecondaryButton) || Input::touches().size() > 1) {
    // The tutorial's own playing state picks the call, so this class keeps no flag for it.
    tutorial_->IsPlaying() ? tutorial_->Hide() : tutorial_->Show();
  }
  if (Input::pointer_pressed() || !Input::touches().empty()) tutorial_->NextStep();
}

}  // namespace Klemo_Tutorials
