#pragma once

#include "menu/gallery/puzzle_button.h"
#include "platform/scene/template.h"
#include "platform/ui/scroll_rect.h"

namespace Tintaro {

/// Holds the gallery's tiles, and shows those that the chosen filter lets through.
class PuzzleButtonsManager final : public Component {
 public:
  /// The first one of the scene to wake.
  static Ref<PuzzleButtonsManager> instance();

  Ref<const Template> _lockImageTemplate;
  Ref<ParticlesPool> _particlesPool;
  /// If empty, the active tiles on and below its node.
  PuzzleButtons m_PuzzleButtons;
  /// If not set, the one on its node.
  Ref<ScrollRect> _scrollRect;

  const PuzzleButtons& puzzleButtons() const { return m_PuzzleButtons; }
  /// Whether the tiles still have work for the coming frames, such as thumbnails near the view to show. The
  /// gallery is busy from its wake until its first frames have found what they must show.
  bool busy() const { return !first_frame_passed_ || thumbnail_passes_ > 0; }

  /// One of the four below, and then back to the top.
  void FilterClick(FilterImage filter);
  void All();
  void InProgress();
  void Completed();
  /// Shows the tiles of one category.
  void FilterCheck(FilterImage filter);

 private:
  void OnWake() override;
  void OnActive() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;
  void OnInactive() override;
  void ContentMoved(Vec2) { LookForThumbnails(1); }
  /// In each of the next `frames` frames at least.
  void LookForThumbnails(int frames) { thumbnail_passes_ = std::max(thumbnail_passes_, frames); }

  template <class Test>
  void ShowOnly(Test passes);
  void ScrollToTop();
  /// Dresses the tiles in view and near it, and shows the thumbnails of those in view and of a few of those
  /// beyond its edges; without a scroll view, all.
  void ShowThumbnailsNearView();

  /// Whenever the tiles may have moved.
  int thumbnail_passes_ = 0;
  /// Whether the tiles have been sorted or filtered since the last layout, which places them.
  bool places_stale_ = false;
  bool first_frame_passed_ = false;
};

}  // namespace Tintaro
