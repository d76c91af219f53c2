#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

class SkeletonAnimation;

/// Plays one of a few states, and goes to another when the trigger of that state is set. It starts in the
/// state that was added first, and afresh each time its node is switched on. Disabled, it stands still.
///
///     animator.AddState({.name = "Show", .seconds = 0.3f, .pose = {&card, [&card](float t) { … }}});
class Animator final : public Component {
 public:
  struct State {
    std::string name;
    float seconds = 0;
    /// Called each frame with the fraction of `seconds` that has passed.
    Action<float> pose = nullptr;
    bool loop = false;
    /// The state that follows by itself; with none, the last pose stays.
    std::string next = {};
    /// The trigger that leads here from any state; the state's name if empty.
    std::string trigger = {};
    Action<> on_enter = nullptr;
  };

  bool unscaled_time = false;

  void AddState(State state);
  /// A state that plays the skeleton's animation of the same name.
  void AddSkeletonState(SkeletonAnimation& skeleton, const std::string& name, bool loop,
                        std::string next = {});

  /// The trigger stays set until the animator next runs. One that leads nowhere is ignored.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);

  /// Empty before it has run.
  std::string_view state() const;
  /// The seconds of the state called `name`.
  std::optional<float> ClipLength(std::string_view name) const;

  /// For the frame loop.
  static void UpdateAll();

 private:
  void OnActive() override;
  void OnInactive() override;

  void Update();
  void Enter(std::size_t state);
  std::optional<std::size_t> Find(std::string State::*key, std::string_view value) const;

  std::vector<State> states_;
  std::vector<std::size_t> triggered_;
  std::optional<std::size_t> current_;
  float time_ = 0;
  bool at_rest_ = false;
};

}  // namespace platform
