#pragma once

#include <utility>

#include "framework/ui/click_handlers.h"
#include "framework/ui/ordered_views.h"

namespace Klemo {

/// A panel of a scene that scales in and out, over a blocker whose tap closes it. It starts hidden. It sits
/// on a node that stays active, with `pannel` and `blocker` beside or below it. A subclass that overrides one
/// of the component's callbacks calls this class's too.
class DialoguePanel : public Component, public IOrderedView {
 public:
  bool isVisible() const { return pannel_visible_; }
  virtual void ShowPannel(bool show, bool use_tween = true);
  void TogglePannel() { ShowPannel(!isVisible()); }
  void OpenSettingsPannel() { TogglePannel(); }

  void OnVisibilityChanged(bool visible) override;
  /// Closes it, as a tap beside it does.
  bool TakeBackKey() override;

  Event<bool> OnVisibleChanged;
  Ref<RectTransform> pannel;
  Ref<Node> blocker;
  /// Seconds of real time.
  float anim_duration = 0.2f;
  /// Whether it takes part in the ordered views.
  bool contains_external_links = false;
  /// Whether a view that covers it closes it for good, or only for as long as that view stays.
  bool disable_on_overlap_view = true;
  int order_of_view = OrderedViewsManager::kOnTop;

 protected:
  void OnWake() override;
  void OnFirstFrame() override;
  void OnActive() override;
  void OnInactive() override;

  virtual void OnBlockerClick() { ShowPannel(false); }
  virtual void TweenAnimation(bool show);
  virtual void NoTweenAction(bool show);
  virtual void ActivatePanelObjects(bool active);

 private:
  void OnBlockerTapped(const PointerEventData&);
  void StopScaling() { std::exchange(show_routine_, {}).Stop(); }
  void Appear();
  void Disappear();

  bool pannel_visible_ = false;
  Ref<PointerClickHandler> blocker_click_;
  /// Until this moment of unscaled time, a tap on the blocker is taken for a slip.
  double time_allow_blocker_ = 0;
  /// Empty once the scaling has arrived.
  RoutineHandle show_routine_;
};

class SettingsPanel final : public DialoguePanel {
 public:
  Event<bool>& OnSettingsShown() { return OnVisibleChanged; }
};

}  // namespace Klemo

namespace Klemo::Linker {
using DialoguePanel = Klemo::DialoguePanel;
/// A plain dialogue, without the settings' name for its event.
using SettingsPanel = Klemo::DialoguePanel;
}  // namespace Klemo::Linker
