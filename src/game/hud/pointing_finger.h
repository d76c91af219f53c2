#pragma once

#include <memory>

#include "finger_tutorial/steps.h"
#include "finger_tutorial/tutorial.h"
#include "game/tintaro.h"

namespace Tintaro {

enum class HandSide { Below, Above };

/// A finger that taps `target` for as long as the result is kept.
inline std::unique_ptr<Klemo_Tutorials::FingerTutorial> KeepTapping(Node& target, HandSide side) {
  using namespace Klemo_Tutorials;
  auto finger = std::make_unique<FingerTutorial>(Tap::Create(target, false)->SetLoops(tween::kEndless));
  finger->GetFinger()->SetEulerAngle(side == HandSide::Above ? -180 : 0, 0, 0);
  finger->Play();
  return finger;
}

}  // namespace Tintaro
