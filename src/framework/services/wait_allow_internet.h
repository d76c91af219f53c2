#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/ui/warning_panel.h"
#include "platform/ports/device.h"

namespace Klemo {

/// A routine that lasts until the network allows a download, and meanwhile tells the player why it waits.
/// Its two questions, each optional, are asked in every frame.
class WaitAllowInternet final : public Steps {
 public:
  using Question = std::function<bool()>;

  WaitAllowInternet(Question IsStillWaitReachable, Question isDisplayDialog);
  /// A wait that is stopped takes its panel along: the player has no way to close it.
  ~WaitAllowInternet() override;

  static std::string LangTextWaitNetworcConnection();

  bool MoveNext() override;

 private:
  void OpenPanel(Reachability reachability);
  void ClosePanel();

  Question still_wait_;
  Question may_display_;
  /// It stays true after the player has closed the panel, so that the question is asked only once.
  bool dialog_visible_ = false;
  std::optional<Reachability> current_reachability_;
  Ref<WarningPanel> panel_;
};

namespace NetworkReachabilityHandler {

/// Whether mobile data is refused. It is not stored.
bool isUseWiFiOnly();
void SetUseWiFiOnly(bool wifi_only);

Routine WaitAllowLoading(WaitAllowInternet::Question IsStillWaitReachable = nullptr,
                         WaitAllowInternet::Question isDisplayDialog = nullptr);

inline std::string LangTextWaitNetworcConnection() {
  return WaitAllowInternet::LangTextWaitNetworcConnection();
}

}  // namespace NetworkReachabilityHandler

}  // namespace Klemo
