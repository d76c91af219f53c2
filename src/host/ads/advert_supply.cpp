/*
 * Counts down to the moment when an advert loads or fails to, and reports made-up impressions
 * through the same events.
 */
#include "host/ads/advert_supply.h"

#include "platform/core/time.h"
#include "platform/ports/device.h"

namespace host {

using namespace platform;

void AdvertSupply::Poll() {
  // While an advert is in stock the countdown rests at kLoadSeconds, so the next load comes one
  // second after Take; a failed try waits ten.
  if (loaded_ || (seconds_left_ -= Time::unscaled_delta()) > 0) return;
  loaded_ = Device::online() && !script_.no_fill.contains(kind_);
  seconds_left_ = loaded_ ? kLoadSeconds : kRetrySeconds;
  loaded_ ? events_.loaded() : events_.load_failed({AdError::kNoFill, "No fill"});
}

void AdvertSupply::ReportImpression(const std::string& manager_id) const {
  // Make-believe prices, by kind.
  constexpr double kCpm[] = {0.5, 4, 10};
  events_.impression({.kind = kind_,
                      .network = "Placeholder",
                      .creative_id = script_.creative_id,
                      .unit_id = fmt::format("{}/{}", manager_id, NameOf(kind_)),
                      .cpm = kCpm[static_cast<int>(kind_)]});
}

}  // namespace host
