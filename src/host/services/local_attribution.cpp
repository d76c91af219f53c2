/*
 * Journals what the attribution calls are given and answers questions from the local settings and
 * the conditions. Answers go to the main thread through the worker, with nullopt where there is
 * nothing to tell.
 */
#include "host/services/local_attribution.h"

#include "host/services/local_settings.h"
#include "platform/core/encoding.h"
#include "platform/core/json.h"
#include "platform/ports/device.h"

namespace host {

using namespace platform;

bool LocalAttribution::OptInOutByConsentPlatform() {
  // Replaces whatever OptIn set before, so the later of the two calls decides.
  opted_in_ = LocalSettings::Load().tracking_consent;
  return opted_in_;
}

void LocalAttribution::Connect() {
  journal_.Append("connect", {{"has_key", has_key_}, {"store", store_}, {"opted_in", opted_in_}});
}

void LocalAttribution::SendEvent(const std::string& name, const std::optional<std::string>& value) {
  journal_.Append(name, value ? Json{{"value", *value}} : Json());
}

// Derived from the folder's path alone, so the id stays the same for as long as the data folder
// does.
std::string LocalAttribution::AnalyticsInstallationId() { return Md5Hex(Device::facts().data_folder); }

void LocalAttribution::GetAttributionInfo(Action<std::optional<AttributionInfo>> done) {
  // Thrown at the caller before anything is journaled, and `done` is not called.
  if (conditions_.attribution_fails) throw std::runtime_error("The attribution service cannot be asked");
  journal_.Append("attribution_request", {});
  std::optional<AttributionInfo> info;
  // Offline, the request is still journaled but the answer is nullopt.
  if (Device::online()) {
    info = AttributionInfo{{"advertising_id", AnalyticsInstallationId()}, {"campaign_name", "none"}};
    if (const std::string network = LocalSettings::Load().ad_network; !network.empty()) {
      info->emplace("ad_network", network);
    }
  }
  worker_.PostToMainThread(std::bind_front(std::move(done), std::move(info)));
}

void LocalInstallReferrer::GetReferrer(Action<std::optional<std::string>> done) {
  std::optional<std::string> referrer;
  if (!conditions_.referrer_fails) referrer = LocalSettings::Load().install_referrer;
  worker_.PostToMainThread(std::bind_front(std::move(done), std::move(referrer)));
}

}  // namespace host
