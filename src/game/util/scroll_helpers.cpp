/*
 * Reacts to a scroll bar in two ways: by moving a panel between two parents, and by hiding the
 * bar's images. The panel listens only while its component is active, and compares the lower edges
 * of both holders and the pointer in world space.
 */
#include "game/util/scroll_helpers.h"

namespace Tintaro {

void HidePanelByScroll::OnActive() {
  _scrollRect->vertical_scrollbar->on_value_changed += {this, &HidePanelByScroll::Scrolled};
}

void HidePanelByScroll::OnInactive() {
  _scrollRect->vertical_scrollbar->on_value_changed -= {this, &HidePanelByScroll::Scrolled};
}

void HidePanelByScroll::Scrolled(float) {
  const float in = _elementsHolderIn->world_rect().min.y;
  const float out = _elementsHolderOut->world_rect().min.y;
  const float pointer = _pointer->world_rect().min.y;

  // One change makes at most one step. With out at 100 and pointer at 300, a jump of in from 90 to
  // 310 first gives ScrollDown; the next change pins the panel.
  if (_state == State::ScrollDown) {
    if (in < out) return Enter(State::Default, *_elementsHolderOut, _holderOutAnchoredPosition);
    if (in > pointer) Enter(State::ScrollDownPined, *_elementsHolderOut, _holderOutHiddenAnchoredPosition);
  } else if (_state == State::Default ? in > out : in < pointer) {
    Enter(State::ScrollDown, *_elementsHolderIn, _holderInAnchoredPosition);
  }
}

void HidePanelByScroll::Enter(State state, RectTransform& parent, Vec2 position) {
  _state = state;
  _elementsHolder->node().SetParent(parent.node(), Keep::Local);
  _elementsHolder->SetAnchoredPosition(position);
}

void ScrollBarHider::ChangeValue() {
  const bool shown = m_ScrollBar->value() < m_HideFloat;
  m_ScrollBg->SetEnabled(shown);
  m_ScrollHandler->SetEnabled(shown);
}

}  // namespace Tintaro
