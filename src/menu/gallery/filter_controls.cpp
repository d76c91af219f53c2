/*
 * Keeps the gallery's filter controls in step through one hub event, so that no control has to
 * know another. A press raises FilterClick, and a MenuButton changes its look only when that event
 * comes back to it, whoever raised it. MyFeedButton also keeps a state of its own, and
 * ScrollViewReturner slides its content back after a pause.
 */
#include "menu/gallery/filter_controls.h"

#include "game/core/app_loader.h"
#include "menu/gallery/click_sound.h"
#include "menu/gallery/colouring_main_menu.h"
#include "menu/gallery/menu_tutorial.h"
#include "platform/motion/tween.h"

namespace Tintaro {
namespace {

constexpr std::string_view kUnsetLabel = "New Text";
constexpr float kReturnDelaySeconds = 5;
constexpr float kReturnSeconds = 1;

}  // namespace

// Subscribed only while active, so a hidden tab misses the choices made meanwhile.
void MenuButton::OnActive() { ColouringMainMenu::onFilterClick() += {this, &MenuButton::FilterChosen}; }
void MenuButton::OnInactive() { ColouringMainMenu::onFilterClick() -= {this, &MenuButton::FilterChosen}; }

void MenuButton::OnFirstFrame() {
  if (MenuTutorial::IsPending()) node().SetActive(false);
  // A label that was given a text of its own is kept.
  if (m_Text->text.empty() || m_Text->text == kUnsetLabel) m_Text->text = NameOf(m_ButtonType);
}

void MenuButton::OnPointerDown(const PointerEventData&) { ColouringMainMenu::FilterClick(m_ButtonType); }

void MenuButton::FilterChosen(FilterImage filter) {
  const bool chosen = filter == m_ButtonType;
  // Going from one tab to another concerns just those two: the old one still shows its mark and
  // goes on to clear it, the new one is chosen, and the rest stop here.
  if (!chosen && !m_ImageSelected->active_self()) return;
  // The click comes from the tab that loses the choice, so choosing the same one again is silent.
  if (!chosen) PlayMenuClick();
  const GlobalSettings& settings = AppLoader::globalSettings();
  m_ImageSelected->SetActive(chosen);
  m_Text->color = chosen ? settings.activeCategoryColor : settings.unactiveCategoryColor;
}

void MyFeedButton::OnActive() {
  Enter(MyFeedButtonState::InProgress);
  // Activation asks for all pictures although the button shows its in-progress look. The
  // InProgress filter is sent only by a click.
  ColouringMainMenu::FilterClick(FilterImage::All);
}

void MyFeedButton::Click() {
  PlayMenuClick();
  // This is the state to enter, not the present one: a click while in progress turns to the
  // completed pictures.
  const bool completed = m_State == MyFeedButtonState::InProgress;
  Enter(completed ? MyFeedButtonState::Completed : MyFeedButtonState::InProgress);
  ColouringMainMenu::FilterClick(completed ? FilterImage::Completed : FilterImage::InProgress);
}

// Sets the state and the look but raises no event, so each caller picks its own filter.
void MyFeedButton::Enter(MyFeedButtonState state) {
  const GlobalSettings& settings = AppLoader::globalSettings();
  const bool completed = state == MyFeedButtonState::Completed;
  m_State = state;
  m_Image->sprite = completed ? m_CompletedButton : m_InProgressButton;
  (completed ? m_CompletedText : m_InProgressText)->color = settings.inProgressActiveColor;
  (completed ? m_InProgressText : m_CompletedText)->color = settings.inProgressUnActiveColor;
}

void StateMenuButton::OnFirstFrame() {
  if (MenuTutorial::IsPending()) node().SetActive(false);
}

void StateMenuButton::SendFilter() {
  // A tab that loses the choice in this same frame adds no second sound.
  PlayMenuClick();
  ColouringMainMenu::FilterClick(m_Filter);
}

void ScrollViewReturner::OnActive() {
  ColouringMainMenu::onFilterClick() += {this, &ScrollViewReturner::FilterChosen};
}

void ScrollViewReturner::OnInactive() {
  ColouringMainMenu::onFilterClick() -= {this, &ScrollViewReturner::FilterChosen};
}

void ScrollViewReturner::ReturnStarting() {
  // A new call restarts the wait: the content begins to move 5 seconds after the last one and
  // takes 1 second. Without the kill, an earlier tween would still pull at it.
  m_Returner.Kill();
  m_Returner = tween::LocalMoveX(*m_TargetContent, 0, kReturnSeconds).SetDelay(kReturnDelaySeconds);
}

}  // namespace Tintaro
