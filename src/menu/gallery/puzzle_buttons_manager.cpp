#include "menu/gallery/puzzle_buttons_manager.h"

#include "menu/gallery/colouring_main_menu.h"

namespace Tintaro {
namespace {

struct Current {
  Ref<PuzzleButtonsManager> manager;
};

}  // namespace

Ref<PuzzleButtonsManager> PuzzleButtonsManager::instance() { return Static<Current>::Get().manager; }

void PuzzleButtonsManager::OnWake() {
  if (!_scrollRect) _scrollRect = node().Get<ScrollRect>();
  if (!instance()) Static<Current>::Get().manager = *this;
  if (m_PuzzleButtons.empty()) m_PuzzleButtons = node().GetAllInChildren<PuzzleButton>();
  for (const auto& tile : m_PuzzleButtons) tile->Prepare(_particlesPool);
}

void PuzzleButtonsManager::OnActive() {
  ColouringMainMenu::onFilterClick() += {this, &PuzzleButtonsManager::FilterClick};
  ColouringMainMenu::onCompletedClick() += {this, &PuzzleButtonsManager::Completed};
}

void PuzzleButtonsManager::OnInactive() {
  ColouringMainMenu::onFilterClick() -= {this, &PuzzleButtonsManager::FilterClick};
  ColouringMainMenu::onCompletedClick() -= {this, &PuzzleButtonsManager::Completed};
}

void PuzzleButtonsManager::FilterClick(FilterImage filter) {
  switch (filter) {
    case FilterImage::All:
      All();
      break;
    case FilterImage::InProgress:
      InProgress();
      break;
    case FilterImage::Completed:
      Completed();
      break;
    default:
      FilterCheck(filter);
  }
  ScrollToTop();
}

template <class Test>
void PuzzleButtonsManager::ShowOnly(Test passes) {
  for (const auto& tile : m_PuzzleButtons) tile->node().SetActive(passes(*tile));
}

void PuzzleButtonsManager::All() {
  ShowOnly([](const PuzzleButton&) { return true; });
}

void PuzzleButtonsManager::InProgress() {
  ShowOnly([](const PuzzleButton& tile) { return tile.isInProgress && !tile.isInComplete; });
}

void PuzzleButtonsManager::Completed() {
  ShowOnly([](const PuzzleButton& tile) { return tile.isInComplete; });
}

void PuzzleButtonsManager::FilterCheck(FilterImage filter) {
  ShowOnly([filter](const PuzzleButton& tile) { return tile.filter == filter; });
}

void PuzzleButtonsManager::ScrollToTop() {
  if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
}

}  // namespace Tintaro
