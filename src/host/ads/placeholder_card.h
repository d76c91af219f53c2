#pragma once

#include "platform/ports/mediation.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace host {

/// A full-screen placeholder advert that counts down in real time. An interstitial can be closed once it
/// has; a rewarded one at any time, but it counts as watched only then.
class PlaceholderCard final : public platform::Component {
 public:
  static constexpr float kInterstitialSeconds = 3;
  static constexpr float kRewardedSeconds = 5;

  static PlaceholderCard& Open(platform::AdKind kind);

  bool watched() const { return elapsed_ >= duration(); }
  platform::Node& close_button() const { return *close_button_; }

  platform::Event<> on_clicked;
  /// With `watched`.
  platform::Event<bool> on_closed;

 private:
  void OnFrame() override;

  float duration() const { return rewarded_ ? kRewardedSeconds : kInterstitialSeconds; }
  void AddPicture(platform::Node& page);
  void AddCountdown(platform::Node& page);
  void AddCloseButton(platform::Node& page);
  void ShowCountdown();
  void Close();

  bool rewarded_ = false;
  float elapsed_ = 0;
  platform::Ref<platform::Node> close_button_;
  platform::Ref<platform::Node> tick_;
  platform::Ref<platform::Image> ring_;
  platform::Ref<platform::Text> seconds_;
  platform::Ref<platform::Text> hint_;
};

}  // namespace host
