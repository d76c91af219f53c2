#pragma once

#include <memory>
#include <string>
#include <vector>

#include "finger_tutorial/tutorial.h"
#include "game/hud/color_button.h"
#include "platform/ui/scroll_rect.h"

namespace Tintaro {

/// Fills the palette with a button for each unfinished colour, points at it when the player forgets to pick
/// one, and swaps the controls for the finish panel at the end.
class UIController final : public Component {
 public:
  /// Receives the buttons.
  Ref<Node> m_Content;
  /// Has the `ScrollRect`.
  Ref<Node> m_ScrollView;
  Ref<Node> m_WinPanel;
  Ref<Node> m_InGameUiPanel;
  Ref<ParticlesPool> m_paintingParticlesPool;
  Ref<ParticlesPool> m_destroyParticlesPool;

  /// Takes the pointing finger away. Every control of the in-game panel calls it.
  void OffTutorial() { m_FingerTutorial.reset(); }

 private:
  struct KeyedButton {
    std::string key;
    Ref<ColorButton> button;
  };

  void OnWake() override { m_ColorButtonsScrollView = m_ScrollView->Get<ScrollRect>(); }
  void OnActive() override;
  void OnInactive() override;

  void Init(int);
  void AddButton(ColouringPartMassive& group, int index);
  void DestroyButton(const ColorList& colours);
  void ChangeColor(ColouringPartMassive&) { OffTutorial(); }
  void Tutorial();
  void Complete(int);
  void ShowWinPanel();

  void CheckColorButtonsVisible(Vec2);
  void UpdateButtonsVisible();

  Ref<ScrollRect> m_ColorButtonsScrollView;
  bool m_IsLoaded = false;
  /// In palette order, by the key of their colours.
  std::vector<KeyedButton> m_ButtonsDictionary;
  std::vector<Ref<ButtonHandler>> m_ColorButtonsHandlers;
  std::unique_ptr<Klemo_Tutorials::FingerTutorial> m_FingerTutorial;
  bool m_UpdatingButtonsVisible = false;
};

}  // namespace Tintaro
