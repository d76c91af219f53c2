/*
 * Announces every grade as open when the menu starts, and in the game scene draws attention to the
 * menu button until that has happened. The two components share no object, only the preference
 * `kOpenedKey`: the controller sets it, and the game side reads it at each finished picture.
 */
#include "menu/open_stars.h"

#include "game/core/hub.h"
#include "platform/motion/tween.h"
#include "platform/ports/preferences.h"

namespace ColouringOpenStarsModule {
namespace {

constexpr int kGrades = 3;
constexpr float kPulseDelaySeconds = 15;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPulseGrowth = 0.1f;

struct State {
  Event<int> onPuzzleOpen;
};

}  // namespace

Event<int>& ColouringOpenStarsModule::onPuzzleOpen() { return Static<State>::Get().onPuzzleOpen; }

void ColouringOpenStarsController::OnFirstFrame() {
  Preferences::SetInt(ColouringOpenStarsModule::kOpenedKey, 1);
  m_OpenStarChallengePanel->SetActive(false);
  for (int grade = 1; grade <= kGrades; ++grade) ColouringOpenStarsModule::OpenPuzzle(grade);
}

void ColouringOpenStarsGame::OnActive() {
  Tintaro::OnComplete() += {this, &ColouringOpenStarsGame::Complete};
}

void ColouringOpenStarsGame::OnInactive() {
  Tintaro::OnComplete() -= {this, &ColouringOpenStarsGame::Complete};
  m_Tutorial.Kill();
  m_TweenStart.Kill();
}

void ColouringOpenStarsGame::Complete(int) {
  if (Preferences::GetInt(ColouringOpenStarsModule::kOpenedKey) > 0) return;
  m_RecommendationPanel->SetActive(false);
  // Further finished pictures neither restart the wait nor add a second pulse.
  if (m_TweenStart || m_Tutorial) return;
  m_TweenStart = tween::DelayedCall(kPulseDelaySeconds, {this, &ColouringOpenStarsGame::Pulse}).SetUnscaled();
}

void ColouringOpenStarsGame::Pulse() {
  // Grows from the present scale, so a button at 1 swings between 1 and 1.1.
  const float grown = m_MainMenuButton->local_scale().x + kPulseGrowth;
  m_Tutorial =
      tween::Scale(*m_MainMenuButton, grown, kPulseSeconds).SetLoops(tween::kEndless, tween::LoopType::Yoyo);
}

}  // namespace ColouringOpenStarsModule
