#pragma once

#include "game/tintaro.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"

namespace Tintaro {

/// Moves a panel between a place that scrolls with a list and one that stands still, as the list's vertical
/// scroll bar moves: the panel is picked up when its place in the list passes by, and put away once that
/// place has passed the pointer too.
class HidePanelByScroll final : public Component {
 public:
  Ref<ScrollRect> _scrollRect;
  Ref<RectTransform> _pointer;
  /// The panel.
  Ref<RectTransform> _elementsHolder;
  /// Its place in the list.
  Ref<RectTransform> _elementsHolderIn;
  /// Its place outside.
  Ref<RectTransform> _elementsHolderOut;
  Vec2 _holderInAnchoredPosition{};
  Vec2 _holderOutAnchoredPosition{};
  Vec2 _holderOutHiddenAnchoredPosition{};

 private:
  enum class State { Default = 0, ScrollDown = 1, ScrollDownPined = 2 };

  void OnActive() override;
  void OnInactive() override;

  void Scrolled(float);
  void Enter(State state, RectTransform& parent, Vec2 position);

  State _state = State::Default;
};

/// Hides a scroll bar's images while the bar is at its end.
class ScrollBarHider final : public Component {
 public:
  Ref<Scrollbar> m_ScrollBar;
  Ref<Image> m_ScrollBg;
  Ref<Image> m_ScrollHandler;
  float m_HideFloat = 0.99f;

  /// The scene binds this to the bar's change.
  void ChangeValue();
};

}  // namespace Tintaro
