#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/runtime/agent_object.h"
#include "framework/ui/ordered_views.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace platform {
class Animator;
}

namespace Klemo {

/// A modal panel whose parts appear as they are filled in. Panels stack: a new one covers the old one, which
/// returns when the new one closes. Without the template a panel is a placeholder that shows nothing.
///
///     WarningPanel::Show("Start again?", false, true).OnAccept({this, &Easel::Restart}).OnCancel();
///
/// Keep a panel in a `Ref`: it is destroyed shortly after it closes.
class WarningPanel final : public AgentObject<WarningPanel>,
                           public IOrderedView,
                           public PointerClickReceiver {
 public:
  static constexpr char kTemplate[] = "WarningPanel";
  /// How long the template may take to animate away.
  static constexpr float kClosingSeconds = 0.5f;

  /// A panel above the screen fade never joins the ordered views.
  static WarningPanel& Show(bool layer_above_fade, bool isOrderedView);
  static WarningPanel& Show(std::string message, bool layer_above_fade, bool isOrderedView);

  static WarningPanel& ShowUpdateApplication();
  /// Returns the panel that is shown already, if there is one.
  static WarningPanel& ShowWarningTryLater(bool layer_above_fade, bool isOrderedView);
  static WarningPanel& ShowPleaseWait(bool layer_above_fade, bool externalLink);
  static WarningPanel& ShowNoConnection(bool layer_above_fade, bool isOrderedView);

  /// Closes the current panel.
  static void Hide();
  static bool IsShown() { return static_cast<bool>(Instance()); }

  WarningPanel& SetMessage(std::string text);
  WarningPanel& SetTitle(std::string text);
  WarningPanel& OnAccept(Action<> action = nullptr, bool close_on_accept = true);
  WarningPanel& OnCancel(Action<> action = nullptr, bool close_on_cancel = true);
  /// For a tap on the background.
  WarningPanel& OnFadeClick(Action<> action = nullptr, bool close_on_click = true);
  /// An empty text hides the toggle.
  WarningPanel& SetToggle(std::string text, Action<bool> on_toggle, bool default_value);
  /// Nothing for a placeholder.
  std::optional<bool> TryGetToggleValue() const;
  /// A tap on the picture accepts.
  WarningPanel& SetImage(std::shared_ptr<const Sprite> sprite, bool isBlinking);

  WarningPanel& SetEndlessProgress(bool with_rotation);
  /// From 0 to 1.
  WarningPanel& SetProgress(float percent);
  WarningPanel& HideProgressIndicator();

  /// Closes after `delay` seconds of real time; with -10 or less, never.
  WarningPanel& HideMessage(float delay);
  void HideMessage();

  void OnVisibilityChanged(bool visible) override;
  void OnPointerClick(const PointerEventData&) override;

  // The template's parts. All but the first two start hidden.
  /// Optional; it has the triggers "Show" and "Hide".
  Ref<Animator> animator;
  Ref<RectTransform> panel;
  Ref<Text> title;
  Ref<Text> message;
  Ref<Toggle> toggle;
  Ref<Text> toggle_label;
  Ref<Image> picture;
  Ref<Image> indicator;
  Ref<Button> accept_button;
  Ref<Button> cancel_button;

 private:
  static constexpr float kNeverClose = -10;

  void OnActive() override;
  void OnFrame() override;
  void OnDestroyed() override;

  bool is_placeholder() const { return !panel; }
  void Trigger(std::string_view name);
  void Wire(Event<>& event, Action<> action, bool closes);
  void OnAcceptUpdate();
  void AcceptByPicture(const PointerEventData&);
  void StartBlinking();
  void AnimateEndlessProgress();
  void StopEndlessProgress();
  void Close() { HideMessage(); }
  void Remove();

  Event<> click_on_fade_;
  RoutineHandle blink_;
  bool blinking_ = false;
  bool endless_process_enabled_ = false;
  float close_delay_ = kNeverClose;
  bool disposed_ = false;
};

}  // namespace Klemo

namespace Klemo::Linker {
using WarningPanel = Klemo::WarningPanel;
}
