#pragma once

#include <memory>
#include <vector>

#include "finger_tutorial/tutorial.h"

namespace Klemo_Tutorials {

/// Chains the gestures for viewing. A touch goes on to the next; the secondary button or a second touch
/// hides and shows the finger.
class EXAMPLE final : public Component {
 public:
  /// The places to gesture at: at least two in `array` and one in `array2`.
  std::vector<Ref<Node>> array;
  std::vector<Ref<Node>> array2;
  std::vector<Ref<Node>> array3;
  /// The one that the tutorial took.
  Ref<Finger> finger;

 private:
  void OnWake() override;

  std::vector<FingerTutorial::Step> MakeSteps() const;
  void CheckInput();

  std::unique_ptr<FingerTutorial> tutorial_;
};

}  // namespace Klemo_Tutorials
