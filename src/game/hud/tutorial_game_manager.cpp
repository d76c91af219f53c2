/*
 * Runs a guided painting lesson as a numbered state machine driven by game events. The handlers
 * for a picked colour, a painted part and the lamp act only in the states that expect them; Enter
 * then saves the new state in the preferences and TutorialStateController begins its step. After
 * loading, Resume gathers the palette buttons and turns the saved number into a state to restart
 * from. The buttons form a queue whose head is the one colour that may be picked. After the last
 * colour, the states alternate between offering the replay and playing it.
 */
#include "game/hud/tutorial_game_manager.h"

#include "game/camera/camera_touch_zoom.h"
#include "game/core/hub.h"
#include "game/hud/pointing_finger.h"
#include "game/painting/puzzle_controller.h"
#include "platform/core/time.h"
#include "platform/motion/tween.h"
#include "platform/ports/preferences.h"

namespace Tintaro {
namespace {

// In seconds.
constexpr float kStartDelay = 0.1f;
constexpr float kPauseAfterChoice = 0.1f;
constexpr float kPauseBeforeChoice = 0.5f;

void SetActiveLater(Node& node, bool active, int frames) {
  tween::DelayedCall(frames * Time::unscaled_delta(), {&node, [&node, active] { node.SetActive(active); }})
      .SetUnscaled();
}

}  // namespace

void TutorialGameManager::OnActive() {
  Tintaro::OnLoaded() += {this, &TutorialGameManager::Init};
  Tintaro::OnZoom() += {this, &TutorialGameManager::Zoom};
  Tintaro::OnReScale() += {this, &TutorialGameManager::Rescale};
  Tintaro::OnChangeColouringPart() += {this, &TutorialGameManager::ChangeColor};
  Tintaro::OnPainted() += {this, &TutorialGameManager::PaintedPart};
  Tintaro::OnTutorialPressed() += {this, &TutorialGameManager::LampUse};
  Tintaro::OnVideoAgainPressed() += {this, &TutorialGameManager::BackToMenu};
  Tintaro::OnFinishVideoShowing() += {this, &TutorialGameManager::CompletePainted};
}

void TutorialGameManager::OnInactive() {
  Tintaro::OnLoaded() -= {this, &TutorialGameManager::Init};
  Tintaro::OnZoom() -= {this, &TutorialGameManager::Zoom};
  Tintaro::OnReScale() -= {this, &TutorialGameManager::Rescale};
  Tintaro::OnChangeColouringPart() -= {this, &TutorialGameManager::ChangeColor};
  Tintaro::OnPainted() -= {this, &TutorialGameManager::PaintedPart};
  Tintaro::OnTutorialPressed() -= {this, &TutorialGameManager::LampUse};
  Tintaro::OnVideoAgainPressed() -= {this, &TutorialGameManager::BackToMenu};
  Tintaro::OnFinishVideoShowing() -= {this, &TutorialGameManager::CompletePainted};
  m_Finger.reset();
}

void TutorialGameManager::Init(int) {
  // UIController::Init makes the palette buttons on this same event; the delay lets Resume find
  // them whichever handler runs first.
  tween::DelayedCall(kStartDelay, {this, &TutorialGameManager::Resume}).SetUnscaled();
}

void TutorialGameManager::Resume() {
  const auto handlers = m_Container->GetAllInChildren<ButtonHandler>();
  m_ColorButtonsHandlers.assign(handlers.begin(), handlers.end());
  m_CurPuzzle = PuzzleController::instance()->currentPuzzle;
  // A zoom came first: the lesson waits until the whole picture is back in view.
  if (m_CurState == kAwaitingRescale) return;
  m_CurState = StateToResume(Preferences::GetInt(kStateKey));
  if (m_CurState > kFirstChoice) LockControls();
  TutorialStateController();
}

int TutorialGameManager::StateToResume(int stored) const {
  // Waiting for a rescale belongs to the visit in which a zoom came early; a new one would wait for ever.
  if (stored < kFirstChoice) return kFirstChoice;
  // A finished picture has no step to repeat, so the state stands: 13 puts the finger back on the
  // replay button, and 12 shows none until a replay ends.
  if (!m_CurPuzzle->FirstUnfinishedGroup()) return stored;
  // No colour is selected in a scene that has just begun, so a step starts again at its choice.
  const int choice = stored == 4 ? 2 : stored - stored % 2;
  // A state that is ahead of the picture, as after a restart, would run out of steps before its end.
  const int finished =
      std::ranges::count(m_CurPuzzle->colouringParts, true, &ColouringPartMassive::isCompleteColor);
  // With 7 stored and three colours finished, 7 falls back to 6 and 2 * 3 is 6, so the lesson
  // resumes at choice 6; with none finished, the same 7 gives 0. A stored 12 with five finished
  // goes back to 10, where the colour for the lamp step is picked again.
  return std::min({choice, 2 * finished, static_cast<int>(kLastChoice)});
}

void TutorialGameManager::Zoom(float) {
  SetActiveLater(*m_RescaleButton, true, /*frames=*/1);
  if (m_CurState != kUnread) return;
  Tintaro::OnZoom() -= {this, &TutorialGameManager::Zoom};
  Enter(kAwaitingRescale);
}

void TutorialGameManager::Rescale() {
  if (m_CurState != kAwaitingRescale) return;
  Tintaro::OnReScale() -= {this, &TutorialGameManager::Rescale};
  // Zoom shows this button after one frame, so waiting two lets the hiding win when both events
  // fall in the same frame.
  SetActiveLater(*m_RescaleButton, false, /*frames=*/2);
  Enter(kFirstChoice);
}

void TutorialGameManager::ChangeColor(ColouringPartMassive&) {
  if (!awaits_colour()) return;
  // Stored before the pause, so a second pick during it finds an odd state and is ignored: 4 has
  // already become 5.
  Store(m_CurState + 1);
  pending_ = tween::DelayedCall(kPauseAfterChoice, {this, &TutorialGameManager::TutorialStateController});
}

void TutorialGameManager::PaintedPart(PuzzlePart&) {
  if (awaits_paint()) return Enter(m_CurState + 1);
  // The state stays as it is; CompletePainted moves it on when the replay ends.
  if (m_CurState == kLastPaint) m_Finger.reset();
}

void TutorialGameManager::LampUse(PuzzlePart&) {
  if (m_CurState != kLamp) return;
  m_LampButton->SetActive(false);
  Enter(kLastPaint);
}

void TutorialGameManager::Store(int state) {
  // A step still waiting belongs to the state being left. It would otherwise start on top of the
  // new one, as when a part is painted within the pause after a choice.
  pending_.Kill();
  m_CurState = state;
  Preferences::SetInt(kStateKey, state);
}

void TutorialGameManager::Enter(int state) {
  Store(state);
  TutorialStateController();
}

void TutorialGameManager::TutorialStateController() {
  m_Finger.reset();
  // Tested before the next line, which returns for a finished picture, as the picture is by the
  // time of the replay. kReplaying does end there, with just the finger removed.
  if (m_CurState == kReplay) return PointAt(*m_VideoPlayButton);
  if (!m_CurPuzzle || !m_CurPuzzle->FirstUnfinishedGroup()) return;

  if (m_CurState == kFirstChoice) {
    LockControls();
    AskForColour();
  } else if (awaits_colour()) {
    pending_ = tween::DelayedCall(kPauseBeforeChoice, {this, &TutorialGameManager::AskForColour});
  } else if (awaits_paint()) {
    if (m_CurState == kFirstPaint) Tintaro::ChangeColouringPart(*m_CurPuzzle->FirstUnfinishedGroup());
    DisableHead();
    AskForPaint();
  } else if (m_CurState == kLamp) {
    DisableHead();
    AskForLamp();
  } else if (m_CurState == kLastPaint) {
    // Null when AskForLamp skipped the lamp, since it then leaves before looking up the collider.
    if (m_PartCollider) m_PartCollider->SetEnabled(true);
    AskForPaint();
  }
}

void TutorialGameManager::LockControls() {
  for (const Ref<ButtonHandler>& handler : m_ColorButtonsHandlers) {
    if (handler) handler->SetEnabled(false);
  }
  CameraTouchZoom::instance()->controlCamera = false;
  m_RescaleButton->SetActive(false);
  m_LampButton->SetActive(false);
}

void TutorialGameManager::AskForColour() {
  // Without the probe a tap cannot paint until the next colour is picked; AskForPaint turns it on
  // again.
  if (m_CurState != kFirstChoice) m_PointController->SetActive(false);
  if (const auto head = Head()) head->SetEnabled(true);
  // The finger for this step belongs to UIController::Tutorial, which listens to
  // OnPaintWithoutColor.
  Tintaro::PaintWithoutColor();
}

void TutorialGameManager::AskForPaint() {
  m_PointController->SetActive(true);
  PointAt(m_CurPuzzle->FirstUnfinishedGroup()->parts.front()->text->node());
}

void TutorialGameManager::AskForLamp() {
  // Without a lamp the button would only offer an advert, which may not be there.
  if (!BoostersUtil::CanUseBooster(Boosters::Lamp)) return Enter(kLastPaint);
  m_LampButton->SetActive(true);
  const ColouringPartMassive* group = m_CurPuzzle->FindGroup(*PuzzleController::instance()->currentColor);
  m_PartCollider = group->parts.at(0)->sublayerParts.at(0)->node().Get<PolygonCollider>();
  m_PartCollider->SetEnabled(false);
  PointAt(*m_LampButton);
}

Ref<ButtonHandler> TutorialGameManager::Head() {
  std::erase_if(m_ColorButtonsHandlers, [](const Ref<ButtonHandler>& handler) {
    return !handler || handler->_colorButton->ColouringPart->isCompleteColor;
  });
  return m_ColorButtonsHandlers.empty() ? nullptr : m_ColorButtonsHandlers.front();
}

void TutorialGameManager::DisableHead() {
  // Head also drops finished colours and lost buttons, so the front taken below is an unfinished
  // one, and the next call gives the colour after it.
  if (!Head()) return;
  m_ColorButtonsHandlers.front()->SetEnabled(false);
  m_ColorButtonsHandlers.pop_front();
}

void TutorialGameManager::PointAt(Node& target) { m_Finger = KeepTapping(target, HandSide::Below); }

}  // namespace Tintaro
