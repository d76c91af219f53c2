#pragma once

#include <deque>
#include <memory>

#include "finger_tutorial/tutorial.h"
#include "game/hud/color_button.h"
#include "platform/physics/collider.h"

namespace Tintaro {

/// Teaches the game with the pointing finger: pick a colour and paint it, five times over; find the sixth
/// with the lamp; watch the replay, ask for it again, and go on. Only the control that is being taught
/// reacts. It needs a picture of six colours with one part each.
class TutorialGameManager final : public Component {
 public:
  static constexpr char kStateKey[] = "Tutorial_State";

  Ref<Node> m_LampButton;
  Ref<Node> m_VideoPlayButton;
  Ref<Node> m_RescaleButton;
  /// Holds the palette's buttons.
  Ref<Node> m_Container;
  /// The probe: taps paint only while it is active.
  Ref<Node> m_PointController;

 private:
  /// The values are stored. From `kFirstChoice` to `kLastChoice`, an even one waits for a colour to be
  /// picked and an odd one for its part to be painted.
  enum State {
    kUnread = -2,
    kAwaitingRescale = -1,
    kFirstChoice = 0,
    kFirstPaint = 1,
    kLastChoice = 10,
    kLamp = 11,
    kLastPaint = 12,
    kReplay = 13,
    kReplaying = 14,
  };

  void OnActive() override;
  void OnInactive() override;

  void Init(int);
  void Resume();
  int StateToResume(int stored) const;

  // What moves the state on.
  void Zoom(float);
  void Rescale();
  void ChangeColor(ColouringPartMassive&);
  void PaintedPart(PuzzlePart&);
  void LampUse(PuzzlePart&);
  /// Every replay, asked for or not, ends with the finger on the replay button.
  void CompletePainted() { Enter(kReplay); }
  void BackToMenu() { Enter(kReplaying); }

  void Store(int state);
  void Enter(int state);
  /// Does what the current state begins with.
  void TutorialStateController();
  void LockControls();
  void AskForColour();
  void AskForPaint();
  void AskForLamp();

  bool awaits_colour() const {
    return m_CurState >= kFirstChoice && m_CurState <= kLastChoice && m_CurState % 2 == 0;
  }
  bool awaits_paint() const {
    return m_CurState >= kFirstPaint && m_CurState < kLastChoice && m_CurState % 2 == 1;
  }
  /// The button of the first colour that is unfinished; null if there is none.
  Ref<ButtonHandler> Head();
  void DisableHead();
  void PointAt(Node& target);

  std::deque<Ref<ButtonHandler>> m_ColorButtonsHandlers;
  int m_CurState = kUnread;
  Ref<Puzzle> m_CurPuzzle;
  std::unique_ptr<Klemo_Tutorials::FingerTutorial> m_Finger;
  /// Off until the lamp has shown its part.
  Ref<PolygonCollider> m_PartCollider;
  /// What the current state is about to do.
  tween::Tween pending_;
};

}  // namespace Tintaro
