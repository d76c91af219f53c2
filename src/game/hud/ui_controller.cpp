/*
 * Keeps the colour palette in step with the painting and, once the picture is complete, replaces
 * the painting controls with the win panel. Init makes the buttons when a picture has loaded and
 * files them under a text key built from their colours; DestroyButton builds the same key to find
 * the button of a completed colour. The front of that list is also where the finger points.
 * Scrolling works on a second list, of handlers, and changes only which buttons are visible.
 */
#include "game/hud/ui_controller.h"

#include "ads/ads_manager.h"
#include "finger_tutorial/finger_manager.h"
#include "game/camera/camera_touch_zoom.h"
#include "game/core/hub.h"
#include "game/hud/pointing_finger.h"
#include "game/painting/puzzle_controller.h"
#include "game/util/ui_util.h"
#include "platform/scene/resources.h"
#include "platform/ui/text.h"

namespace Tintaro {
namespace {

constexpr float kWinPanelDelaySeconds = 0.1f;
constexpr float kNumberOutlineWidth = 4;

// Each number is written with six decimals, so 0.5 becomes 0.500000 and no separator is needed;
// colours that differ by less than that can share a key.
std::string ColorKey(const ColorList& colours) {
  std::string key;
  for (const Color c : colours) key += fmt::format("{:f}{:f}{:f}{:f}", c.a, c.r, c.g, c.b);
  return key;
}

// Green weighs most: pure green gives 0.59 and counts as light, while pure red gives 0.3 and
// counts as dark.
bool IsDark(Color colour) { return 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b < 0.5f; }

void ShowNumber(Text& label, int number, const ColorList& colours) {
  const bool on_dark = IsDark(colours.front());
  label.text = std::to_string(number);
  label.color = on_dark ? kWhite : kBlack;
  // With several colours the number may lie over one that the front colour says nothing about, so
  // it gets an outline of the opposite shade.
  if (colours.size() == 1) return;
  Outline& outline = label.node().Add<Outline>();
  outline.color = on_dark ? kBlack : kWhite;
  outline.width = kNumberOutlineWidth;
}

}  // namespace

void UIController::OnActive() {
  Tintaro::OnLoaded() += {this, &UIController::Init};
  Tintaro::OnChangeColouringPart() += {this, &UIController::ChangeColor};
  Tintaro::OnPaintWithoutColor() += {this, &UIController::Tutorial};
  Tintaro::OnCompleteColor() += {this, &UIController::DestroyButton};
  Tintaro::OnComplete() += {this, &UIController::Complete};
  m_ColorButtonsScrollView->on_value_changed += {this, &UIController::CheckColorButtonsVisible};
}

void UIController::OnInactive() {
  Tintaro::OnLoaded() -= {this, &UIController::Init};
  Tintaro::OnChangeColouringPart() -= {this, &UIController::ChangeColor};
  Tintaro::OnPaintWithoutColor() -= {this, &UIController::Tutorial};
  Tintaro::OnCompleteColor() -= {this, &UIController::DestroyButton};
  Tintaro::OnComplete() -= {this, &UIController::Complete};
  m_ColorButtonsScrollView->on_value_changed -= {this, &UIController::CheckColorButtonsVisible};
  OffTutorial();
}

void UIController::Init(int) {
  Klemo_Tutorials::FingerManager::Init();
  m_ScrollView->SetActive(true);
  m_ButtonsDictionary.clear();
  m_IsLoaded = true;
  for (int index = 0;
       ColouringPartMassive & group : PuzzleController::instance()->currentPuzzle->colouringParts) {
    // The index also counts finished colours, so a button keeps its number between visits: with
    // the first two finished, the first button made has id 2 and shows 3.
    if (!group.isCompleteColor) AddButton(group, index);
    ++index;
  }
}

void UIController::AddButton(ColouringPartMassive& group, int index) {
  Node& made = Resources::LoadTemplate(ColorButton::kTemplate)->Instantiate(m_Content);
  ColorButton& button = *made.Get<ColorButton>();
  button.ColorButtonId = index;
  m_ColorButtonsHandlers.push_back(made.Get<ButtonHandler>());

  // A group without colours gets a button but no number and no key, so neither DestroyButton nor
  // Tutorial can reach it. ShowNumber needs at least one colour.
  if (!group.colors->empty()) {
    ShowNumber(*made.GetInChildren<Text>(), index + 1, *group.colors);
    button.ColouringPart = group;
    m_ButtonsDictionary.push_back({ColorKey(*group.colors), button});
  }
  button.Init(*m_paintingParticlesPool, *m_destroyParticlesPool);
}

void UIController::DestroyButton(const ColorList& colours) {
  const auto entry = std::ranges::find(m_ButtonsDictionary, ColorKey(colours), &KeyedButton::key);
  if (entry == m_ButtonsDictionary.end()) return;
  // Copied out first, because erasing the entry invalidates the iterator.
  const Ref<ColorButton> button = entry->button;
  m_ButtonsDictionary.erase(entry);
  button->Destroy();
}

void UIController::Tutorial() {
  if (!m_IsLoaded || m_FingerTutorial || m_ButtonsDictionary.empty()) return;
  m_FingerTutorial = KeepTapping(m_ButtonsDictionary.front().button->node(), HandSide::Above);
}

void UIController::Complete(int) {
  AdsManager::HideSmallBanner();
  CameraTouchZoom::instance()->controlCamera = false;
  m_ScrollView->SetActive(false);
  OffTutorial();  // a brush or a bomb can finish the picture before any colour was picked
  Invoke({this, &UIController::ShowWinPanel}, kWinPanelDelaySeconds);
}

void UIController::ShowWinPanel() {
  m_WinPanel->SetActive(true);
  m_InGameUiPanel->SetActive(false);
}

void UIController::CheckColorButtonsVisible(Vec2) {
  // The first call books an update and later ones return until UpdateButtonsVisible clears the
  // flag, so a burst of scroll events costs one pass over the buttons.
  if (std::exchange(m_UpdatingButtonsVisible, true)) return;
  Invoke({this, &UIController::UpdateButtonsVisible}, UIUtil::UpdatingElementsDelay);
}

void UIController::UpdateButtonsVisible() {
  // Handlers of destroyed buttons compare equal to null and must go before the loop uses them.
  std::erase(m_ColorButtonsHandlers, nullptr);
  for (const Ref<ButtonHandler>& handler : m_ColorButtonsHandlers) {
    handler->SetVisible(UIUtil::IsButtonInVisibleAreaByX(handler->node().position().x));
  }
  m_UpdatingButtonsVisible = false;
}

}  // namespace Tintaro
