/*
 * Opens, fills and closes message panels, of which several may exist while the instance is the
 * current one. Show opens a fresh panel, or gives a placeholder if there is no template, and the
 * chained setters then reveal the parts they fill. The countdown in OnFrame and the static Hide
 * both lead to HideMessage, which acts once for a panel, starts its closing and leaves the removal
 * of the node to a delayed call. In between, OnVisibilityChanged can switch a panel off and later
 * make it current again.
 */
#include "framework/ui/warning_panel.h"

#include "framework/localization/fixed_text.h"
#include "framework/log/catched_exception.h"
#include "framework/runtime/delayed_call_handler.h"
#include "framework/runtime/do_smooth_instruction.h"
#include "framework/runtime/small_components.h"
#include "framework/settings/const_settings.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/click_handlers.h"
#include "platform/core/time.h"
#include "platform/graphics/sprite.h"
#include "platform/motion/animator.h"

namespace Klemo {
namespace {

constexpr float kDimmestBlink = 0.25f;
constexpr float kBlinkSeconds = 1;
/// The endless indicator fills in this time, and empties in as much again.
constexpr double kSweepSeconds = 1;

const char* PleaseWaitText() {
  constexpr std::pair<Language, const char*> kTexts[] = {
      {Language::Arabic, "ارجوك انتظر"},
      {Language::Chinese, "请耐心等待"},
      {Language::French, "S'il vous plaît, attendez"},
      {Language::German, "Warten Sie mal"},
      {Language::Italian, "Attendere prego"},
      {Language::Polish, "Proszę czekać"},
      {Language::Portuguese, "Por favor aguarde"},
      {Language::Russian, "Пожалуйста, подождите"},
      {Language::Spanish, "Por favor espera"},
  };
  const Language current = Languages::GetLanguage();
  for (const auto& [language, text] : kTexts) {
    if (language == current) return text;
  }
  return "Please wait";
}

/// What a part stands in, unless that is the panel itself: a row of buttons, or the track of the indicator.
Ref<Node> HolderOf(const Node& part) {
  const WarningPanel& owner = *part.GetInParents<WarningPanel>();
  // A parent that contains the panel gives null, because switching it would show or hide the whole
  // panel along with the part.
  return owner.panel->node().IsWithin(*part.parent()) ? nullptr : part.parent();
}

template <class Part>
Part& Reveal(const Ref<Part>& part) {
  Node& node = part->node();
  node.SetActive(true);
  if (const Ref<Node> holder = HolderOf(node)) holder->SetActive(true);
  return *part;
}

}  // namespace

WarningPanel& WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
  // The current panel is let go, not closed, so that this call does not hand it out again with its
  // old texts and actions.
  SetInstance(nullptr);
  if (!CheckUIAgent(kTemplate, !layer_above_fade)) return CheckAgent();

  // Without one, nobody could ever close the panel.
  CanvasConstructor::CreateEventSystemIfNotExist();
  WarningPanel& opened = *Instance();
  // A panel above the fade stays out of the ordered views, whatever `isOrderedView` says.
  if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(&opened);
  opened.Trigger("Show");
  return opened;
}

WarningPanel& WarningPanel::Show(std::string message, bool layer_above_fade, bool isOrderedView) {
  return Show(layer_above_fade, isOrderedView).SetMessage(std::move(message));
}

WarningPanel& WarningPanel::ShowUpdateApplication() {
  WarningPanel& opened = Show(FixedText("Please update!", "Пожалуйста, обновите игру!"), true, false);
  opened.SetTitle(FixedText("Update is available!", "Вышло важное обновление!"));
  // Accepting does not close the panel by itself, so on Android it still stands there after the
  // store has been opened.
  return opened.OnAccept({&opened, &WarningPanel::OnAcceptUpdate}, false);
}

WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
  // A panel that is already open is returned as it is, with its own text, so repeated failures do
  // not pile up panels.
  if (IsShown()) return *Instance();
  const char* text = FixedText("Oh, something broken. Please try again later.",
                               "Ой, что-то сломалось. Пожалуйста, повторите попытку позже.");
  return Show(text, layer_above_fade, isOrderedView);
}

WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool externalLink) {
  // `externalLink` is passed on as `isOrderedView`, so it decides whether the panel joins the
  // ordered views.
  return Show(PleaseWaitText(), layer_above_fade, externalLink).SetEndlessProgress(true).OnFadeClick();
}

WarningPanel& WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
  return Show(layer_above_fade, isOrderedView).SetImage(LoadSprite("Nointernet"), true);
}

void WarningPanel::Hide() {
  if (IsShown()) Instance()->HideMessage();
}

WarningPanel& WarningPanel::SetMessage(std::string text) {
  if (message) Reveal(message).text = std::move(text);
  return *this;
}

WarningPanel& WarningPanel::SetTitle(std::string text) {
  if (title) Reveal(title).text = std::move(text);
  return *this;
}

WarningPanel& WarningPanel::OnAccept(Action<> action, bool close_on_accept) {
  if (accept_button) Wire(Reveal(accept_button).on_click, std::move(action), close_on_accept);
  return *this;
}

WarningPanel& WarningPanel::OnCancel(Action<> action, bool close_on_cancel) {
  if (cancel_button) Wire(Reveal(cancel_button).on_click, std::move(action), close_on_cancel);
  return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Action<> action, bool close_on_click) {
  // Unlike with the buttons, a later call here can take back the closing that an earlier one set.
  click_on_fade_ -= {this, &WarningPanel::Close};
  Wire(click_on_fade_, std::move(action), close_on_click);
  return *this;
}

WarningPanel& WarningPanel::SetToggle(std::string text, Action<bool> on_toggle, bool default_value) {
  if (!toggle) return *this;
  toggle->node().SetActive(!text.empty());
  if (text.empty()) return *this;
  toggle_label->text = std::move(text);
  // Old listeners go before the value is set and the new one comes after it, so that none of them
  // takes the default for a choice by the player.
  toggle->on_value_changed.Clear();
  toggle->SetIsOn(default_value);
  toggle->on_value_changed += std::move(on_toggle);
  return *this;
}

std::optional<bool> WarningPanel::TryGetToggleValue() const {
  // A toggle that SetToggle has hidden still reports its value; only a panel without one gives
  // none.
  return toggle ? std::optional(toggle->is_on()) : std::nullopt;
}

WarningPanel& WarningPanel::SetImage(std::shared_ptr<const Sprite> sprite, bool isBlinking) {
  if (!picture) return *this;
  Reveal(picture).sprite = std::move(sprite);
  auto& click = picture->node().GetOrAdd<PointerClickHandler>().click;
  // Taken off before it is put on, so that a second SetImage does not make one tap accept twice.
  click -= {this, &WarningPanel::AcceptByPicture};
  click += {this, &WarningPanel::AcceptByPicture};
  blinking_ = blinking_ || isBlinking;
  if (active()) StartBlinking();
  return *this;
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
  // While the animation runs, further calls do nothing, so a second rotation is not added.
  if (!indicator || std::exchange(endless_process_enabled_, true)) return *this;
  Reveal(indicator);
  if (with_rotation) indicator->node().Add<EndlessRotation>();
  AnimateEndlessProgress();
  return *this;
}

WarningPanel& WarningPanel::SetProgress(float percent) {
  if (is_placeholder()) return *this;
  CatchedException::Guard("Warning Panel progress", [&] {
    // Otherwise OnFrame would overwrite the amount in the next frame.
    StopEndlessProgress();
    Reveal(indicator).fill_amount = Clamp01(percent);
  });
  return *this;
}

WarningPanel& WarningPanel::HideProgressIndicator() {
  if (!indicator) return *this;
  StopEndlessProgress();
  indicator->node().SetActive(false);
  if (const Ref<Node> track = HolderOf(indicator->node())) track->SetActive(false);
  return *this;
}

WarningPanel& WarningPanel::HideMessage(float delay) {
  close_delay_ = delay;
  return *this;
}

void WarningPanel::HideMessage() {
  if (std::exchange(disposed_, true)) return;
  // An older panel that closes must leave a newer one in place as the instance.
  if (IsCurrent()) SetInstance(nullptr);
  if (is_placeholder()) return Destroy(this);
  Trigger("Hide");
  // A second tap on a panel that is on its way out must not answer again.
  panel->node().GetOrAdd<CanvasGroup>().interactable = false;
  DelayedCallHandler::DelayedCall({this, &WarningPanel::Remove}, kClosingSeconds, true);
}

void WarningPanel::OnVisibilityChanged(bool visible) {
  if (is_placeholder()) return;
  // Read before SetActive changes it, so that only a panel that was off replays its opening.
  const bool returns = visible && !node().active_self();
  if (disposed_ && visible) return;
  node().SetActive(visible);
  if (visible) SetInstance(this);
  if (returns) Trigger("Show");
}

void WarningPanel::OnPointerClick(const PointerEventData&) {
  if (!disposed_) click_on_fade_();
}

void WarningPanel::OnActive() { StartBlinking(); }

void WarningPanel::OnFrame() {
  if (endless_process_enabled_) AnimateEndlessProgress();
  if (close_delay_ <= kNeverClose) return;
  // The count is tested before it is lowered, so a delay of 0 does not close the panel in the
  // first frame but after that frame's time has taken the count below zero.
  if (close_delay_ < 0) HideMessage();
  close_delay_ -= Time::unscaled_delta();
}

void WarningPanel::OnDestroyed() { OrderedViewsManager::RemoveView(this); }

void WarningPanel::Trigger(std::string_view name) {
  if (animator) animator->SetTrigger(name);
}

void WarningPanel::Wire(Event<>& event, Action<> action, bool closes) {
  event += std::move(action);
  if (!closes) return;
  // Moves Close to the end and keeps it single, so that the actions run first: a, Close and a new
  // b become a, b, Close.
  event -= {this, &WarningPanel::Close};
  event += {this, &WarningPanel::Close};
}

void WarningPanel::OnAcceptUpdate() {
  const DeviceFacts& device = Device::facts();
  if (!device.mobile() || device.platform != RuntimePlatform::Android) return HideMessage();
  Device::OpenLink(ConstSettings::GetApplicationMarketURL());
}

void WarningPanel::AcceptByPicture(const PointerEventData&) {
  // This calls the event directly, so the button group being no longer interactive does not stop
  // it; `disposed_` has to.
  if (accept_button && !disposed_) accept_button->on_click();
}

void WarningPanel::StartBlinking() {
  // Both SetImage and OnActive lead here, and a second routine would fight the first over the same
  // alpha.
  if (!blinking_ || blink_.running()) return;
  const Action<float> set_alpha = {this, [this](float alpha) { picture->color.a = alpha; }};
  blink_ = StartRoutine(
      DoSmoothInstruction(1, kDimmestBlink, kBlinkSeconds, set_alpha).SetUnscaleTime(true).SetLoop(-1, true));
}

void WarningPanel::AnimateEndlessProgress() {
  // The phase runs from 0 up to 2: 0.25 and 1.75 both fill a quarter, the first growing and the
  // second shrinking. It is taken from the clock, so nothing has to be kept between frames.
  const double phase = std::fmod(Time::precise_unscaled_now() / kSweepSeconds, 2);
  indicator->fill_amount = static_cast<float>(1 - std::abs(phase - 1));
  // Mirrored while it empties, so that the moving end never turns back.
  indicator->node().SetLocalScale(Vec3(phase < 1 ? 1 : -1, 1, 1));
}

void WarningPanel::StopEndlessProgress() {
  if (!std::exchange(endless_process_enabled_, false)) return;
  Node& ring = indicator->node();
  ring.ForEach<EndlessRotation>([](EndlessRotation& rotation) {
    // Switched off as well as destroyed, so that it cannot turn the ring after the reset below,
    // even if the destruction waits.
    rotation.SetEnabled(false);
    Destroy(rotation);
  });
  // SetProgress goes on to use the same ring, which may have been stopped tilted or mirrored.
  ring.SetLocalEuler(Vec3(0));
  ring.SetLocalScale(1);
}

void WarningPanel::Remove() {
  // OnDestroyed does this too, which covers a panel that is destroyed without coming through here.
  OrderedViewsManager::RemoveView(this);
  Destroy(node());
}

}  // namespace Klemo
