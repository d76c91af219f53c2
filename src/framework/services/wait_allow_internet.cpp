#include "framework/services/wait_allow_internet.h"

#include "framework/localization/fixed_text.h"
#include "platform/scene/scene.h"

namespace Klemo {
namespace {

struct NetworkChoice {
  bool wifi_only = false;
};

bool AllowsLoading(Reachability reachability) {
  if (reachability == Reachability::MobileData) return !NetworkReachabilityHandler::isUseWiFiOnly();
  return reachability == Reachability::LocalNetwork;
}

void AskAboutWiFi(WarningPanel& panel) {
  const auto take_answer = [&panel] {
    NetworkReachabilityHandler::SetUseWiFiOnly(panel.TryGetToggleValue().value_or(false));
  };
  panel.SetMessage(FixedText("Recommended to use WiFi only", "Рекомендуется использовать только сеть WiFi"))
      .SetToggle(FixedText("Using WiFi only", "Использовать WiFi сеть"), nullptr, true)
      .OnAccept({&panel, take_answer})
      .OnCancel([] { NetworkReachabilityHandler::SetUseWiFiOnly(false); });
}

}  // namespace

WaitAllowInternet::WaitAllowInternet(Question IsStillWaitReachable, Question isDisplayDialog)
    : still_wait_(std::move(IsStillWaitReachable)), may_display_(std::move(isDisplayDialog)) {}

WaitAllowInternet::~WaitAllowInternet() {
  // At quit the panel goes down with its scene, and nothing is left to animate it away.
  if (panel_ && panel_->node().scene().loaded()) ClosePanel();
}

std::string WaitAllowInternet::LangTextWaitNetworcConnection() {
  return FixedText("Waiting for network connection", "Ожидание сетевого подключения");
}

bool WaitAllowInternet::MoveNext() {
  const Reachability reachability = Device::facts().reachability;
  if (AllowsLoading(reachability) || (still_wait_ && !still_wait_())) {
    ClosePanel();
    return false;
  }
  const bool changed = std::exchange(current_reachability_, reachability) != reachability;
  if (changed || (may_display_ && !may_display_())) {
    ClosePanel();
  } else if (!dialog_visible_) {
    OpenPanel(reachability);
  }
  return true;
}

void WaitAllowInternet::OpenPanel(Reachability reachability) {
  dialog_visible_ = true;
  panel_ = WarningPanel::Show(true, false);
  if (reachability == Reachability::MobileData) return AskAboutWiFi(*panel_);
  panel_->SetMessage(LangTextWaitNetworcConnection()).SetEndlessProgress(true);
}

void WaitAllowInternet::ClosePanel() {
  if (std::exchange(dialog_visible_, false) && panel_) panel_->HideMessage();
}

bool NetworkReachabilityHandler::isUseWiFiOnly() { return Static<NetworkChoice>::Get().wifi_only; }

void NetworkReachabilityHandler::SetUseWiFiOnly(bool wifi_only) {
  Static<NetworkChoice>::Get().wifi_only = wifi_only;
}

Routine NetworkReachabilityHandler::WaitAllowLoading(WaitAllowInternet::Question IsStillWaitReachable,
                                                     WaitAllowInternet::Question isDisplayDialog) {
  return std::make_shared<WaitAllowInternet>(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
}

}  // namespace Klemo
