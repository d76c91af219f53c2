#pragma once

#include <string>

#include "host/ads/advert_supply.h"
#include "platform/scene/node.h"

namespace host {

/// A placeholder banner within the safe area. Each load counts as one impression once it is seen, and gives
/// way to the next after the refresh interval.
class PlaceholderBanner final : public platform::BannerView {
 public:
  PlaceholderBanner(platform::BannerSize size, std::string manager_id, const AdScript& script);

  bool ready() const override { return ready_; }
  platform::BannerPosition position() const override { return position_; }
  void SetPosition(platform::BannerPosition position) override;
  void SetActive(bool active) override;
  platform::Rect rect() const override;

  bool on_screen() const { return enabled_ && active_ && ready_; }
  void Poll(bool enabled);

 private:
  void CountScreenTime();
  void Present();
  void Build();

  platform::BannerSize size_;
  std::string manager_id_;
  AdvertSupply supply_;
  platform::BannerPosition position_ = platform::BannerPosition::BottomCenter;
  bool enabled_ = false;
  bool active_ = false;
  bool ready_ = false;
  /// Of the advert in stock; 0 until it has been seen.
  float seconds_on_screen_ = 0;
  platform::Ref<platform::Node> strip_;
  platform::Ref<platform::Node> face_;
};

}  // namespace host
