#pragma once

#include "game/tintaro.h"
#include "platform/core/event.h"
#include "platform/motion/tween_handle.h"
#include "platform/scene/node.h"

/// Opens the gallery's tiles grade by grade. All three grades are open from the start.
namespace ColouringOpenStarsModule {

using namespace platform;

struct ColouringOpenStarsModule {
  /// Holds 1 once the menu has opened the grades.
  static constexpr char kOpenedKey[] = "CompleteOneStarChellange";

  /// With a grade, from 1 to 3.
  static Event<int>& onPuzzleOpen();
  static void OpenPuzzle(int grade) { onPuzzleOpen()(grade); }
};

/// Opens every grade when the menu starts.
class ColouringOpenStarsController final : public Component {
 public:
  Ref<Node> m_OpenStarChallengePanel;

 private:
  void OnFirstFrame() override;
};

/// Leads a player who finishes a picture without ever having seen the menu there, rather than on to another
/// picture.
class ColouringOpenStarsGame final : public Component {
 public:
  Ref<Node> m_RecommendationPanel;
  Ref<Node> m_MainMenuButton;

 private:
  void OnActive() override;
  void OnInactive() override;

  void Complete(int id);
  void Pulse();

  tween::Tween m_Tutorial;
  tween::Tween m_TweenStart;
};

}  // namespace ColouringOpenStarsModule
