#pragma once

#include "menu/gallery/filter_image.h"
#include "platform/motion/tween_handle.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/text.h"

namespace Tintaro {

/// The tab of one category. It is hidden until the menu's tutorial is done.
class MenuButton final : public Component, public PointerDownReceiver {
 public:
  /// Shown while this is the chosen filter.
  Ref<Node> m_ImageSelected;
  Ref<Text> m_Text;
  FilterImage m_ButtonType = FilterImage::All;

  void OnPointerDown(const PointerEventData& event) override;

 private:
  void OnActive() override;
  void OnFirstFrame() override;
  void OnInactive() override;

  void FilterChosen(FilterImage filter);
};

enum class MyFeedButtonState { None = 0, InProgress = 1, Completed = 2 };

/// Switches between the started pictures and the finished ones. Becoming active, it shows them all.
class MyFeedButton final : public Component, public PointerClickReceiver {
 public:
  MyFeedButtonState m_State = MyFeedButtonState::InProgress;
  /// What `m_Image` shows in each state.
  std::shared_ptr<const Sprite> m_InProgressButton;
  std::shared_ptr<const Sprite> m_CompletedButton;
  Ref<Text> m_InProgressText;
  Ref<Text> m_CompletedText;
  Ref<Image> m_Image;

  void OnPointerClick(const PointerEventData&) override { Click(); }
  void Click();

 private:
  void OnActive() override;

  void Enter(MyFeedButtonState state);
};

/// Lets a button choose a filter. It is hidden until the menu's tutorial is done.
class StateMenuButton final : public Component {
 public:
  FilterImage m_Filter = FilterImage::All;

  void SendFilter();

 private:
  void OnFirstFrame() override;
};

/// Slides a scroll view's content back sideways some time after it was left, unless a filter is chosen or it
/// is pressed meanwhile.
class ScrollViewReturner final : public Component, public PointerDownReceiver {
 public:
  Ref<Node> m_TargetContent;

  /// For the end of a scroll.
  void ReturnStarting();
  void OnMouseDown() { m_Returner.Kill(); }
  void OnPointerDown(const PointerEventData&) override { OnMouseDown(); }

 private:
  void OnActive() override;
  void OnInactive() override;

  void FilterChosen(FilterImage) { m_Returner.Kill(); }

  tween::Tween m_Returner;
};

}  // namespace Tintaro
