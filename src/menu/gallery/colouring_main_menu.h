#pragma once

#include <string>

#include "game/core/hub.h"
#include "menu/gallery/filter_image.h"

namespace Tintaro {

class PuzzleButton;

/// The hub through which the components of the main menu talk. Each event is followed by its raiser.
namespace ColouringMainMenu {

/// A gallery tile has worked out its grade. With the name of its picture.
inline auto& onInitButton() {
  return HubEvent<const std::string&, PuzzleButton&>::Named<struct InitButtonEvent>();
}
inline void InitButton(const std::string& key, PuzzleButton& tile) { onInitButton()(key, tile); }

/// The gallery is to show these pictures, from its top.
inline auto& onFilterClick() { return HubEvent<FilterImage>::Named<struct FilterClickEvent>(); }
inline void FilterClick(FilterImage filter) { onFilterClick()(filter); }

/// The player has turned to their own pictures.
inline auto& onMyFeedClick() { return HubEvent<>::Named<struct MyFeedEvent>(); }
inline void MyFeed() { onMyFeedClick()(); }

/// The gallery is to show the finished pictures, without scrolling.
inline auto& onCompletedClick() { return HubEvent<>::Named<struct CompletedEvent>(); }
inline void Completed() { onCompletedClick()(); }

/// A tile whose grade is still locked was pressed.
inline auto& onClickLockPuzzle() { return HubEvent<>::Named<struct ClickLockPuzzleEvent>(); }
inline void ClickLockPuzzle() { onClickLockPuzzle()(); }

}  // namespace ColouringMainMenu

}  // namespace Tintaro
