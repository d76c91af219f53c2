/*
 * Filters the gallery's tiles and spreads the cost of their pictures over frames. A chosen filter
 * switches tile nodes on or off, marks their places as stale and asks for a pass; scrolling asks
 * for one too. The pass runs late in the frame, updates the layout if needed, then dresses tiles
 * and shows thumbnails in and near the view. What exceeds the frame's allowance asks for another
 * pass.
 */
#include "menu/gallery/puzzle_buttons_manager.h"

#include "menu/gallery/colouring_main_menu.h"
#include "platform/ui/layout.h"

namespace Tintaro {
namespace {

struct Current {
  Ref<PuzzleButtonsManager> manager;
};

/// Beyond the view, the thumbnails of so many view heights ahead are shown before they are scrolled into it,
/// a few in each frame.
constexpr float kReachInViews = 1;
constexpr int kThumbnailsAheadPerFrame = 2;

// Grows upwards and downwards alike: a view from 0 to 1000, grown by its height, reaches from
// -1000 to 2000.
Rect Grown(Rect rect, float by) { return {rect.min - Vec2(0, by), rect.max + Vec2(0, by)}; }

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
  // This event goes straight to Completed, so unlike FilterClick it leaves the scroll position as
  // it is.
  ColouringMainMenu::onCompletedClick() += {this, &PuzzleButtonsManager::Completed};
  if (_scrollRect) _scrollRect->on_value_changed += {this, &PuzzleButtonsManager::ContentMoved};
}

void PuzzleButtonsManager::OnInactive() {
  ColouringMainMenu::onFilterClick() -= {this, &PuzzleButtonsManager::FilterClick};
  ColouringMainMenu::onCompletedClick() -= {this, &PuzzleButtonsManager::Completed};
  if (_scrollRect) _scrollRect->on_value_changed -= {this, &PuzzleButtonsManager::ContentMoved};
}

void PuzzleButtonsManager::OnFirstFrame() {
  first_frame_passed_ = true;
  ScrollToTop();
  places_stale_ = true;  // the menu sorts the tiles in its first frame
  LookForThumbnails(1);
}

void PuzzleButtonsManager::OnLateFrame() {
  if (thumbnail_passes_ == 0) return;
  // Counted down before the pass, because the pass may ask for another one; counting down
  // afterwards would cancel that request.
  --thumbnail_passes_;
  ShowThumbnailsNearView();
}

void PuzzleButtonsManager::ShowThumbnailsNearView() {
  // With no view to measure against, all tiles are finished at once.
  if (!_scrollRect) {
    for (const auto& tile : m_PuzzleButtons) {
      tile->Dress();
      tile->ShowThumbnail();
    }
    return;
  }
  // Where the tiles have been sorted or filtered in this frame, they are placed before they are looked at,
  // so that none comes into the view undressed.
  if (std::exchange(places_stale_, false)) Layout::Update();
  const Ref<RectTransform> viewport = _scrollRect->viewport;
  const Rect view = (viewport ? *viewport : _scrollRect->node().rect()).world_rect();
  const Rect reach = Grown(view, view.height() * kReachInViews);
  int ahead = kThumbnailsAheadPerFrame;
  for (const auto& tile : m_PuzzleButtons) {
    // Tiles hidden by the filter keep their pending work; ShowOnly asks for a new pass when it may
    // have shown them again.
    if ((tile->dressed() && !tile->thumbnail_due()) || !tile->node().active_in_hierarchy()) continue;
    const Rect place = tile->node().rect().world_rect();
    const bool in_view = view.Overlaps(place);
    if (!in_view && !reach.Overlaps(place)) continue;
    // Dressing is not limited per frame; the allowance below is for thumbnails beyond the view.
    tile->Dress();
    if (!tile->thumbnail_due()) continue;
    if (in_view) {
      tile->ShowThumbnail();
    } else if (ahead > 0) {
      --ahead;
      tile->ShowThumbnail();
    } else {
      // With five thumbnails due just outside the view, three frames show two, two and one.
      LookForThumbnails(1);  // the rest in the next frames
    }
  }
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
      // The remaining values are taken as categories. One that no tile carries leaves the gallery
      // empty.
      FilterCheck(filter);
  }
  ScrollToTop();
}

template <class Test>
void PuzzleButtonsManager::ShowOnly(Test passes) {
  for (const auto& tile : m_PuzzleButtons) tile->node().SetActive(passes(*tile));
  // Switching nodes on or off can move the others, so the next pass must lay them out before it
  // measures.
  places_stale_ = true;
  LookForThumbnails(1);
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
