/*
 * Writes analytics calls to journals on disk. Product analytics drops events and revenue until
 * Activate has been called, whereas the other kind journals from the start. The dependency check
 * is answered from the service conditions, through the worker.
 */
#include "host/services/local_analytics.h"

#include "platform/core/json.h"

namespace host {

using namespace platform;

void LocalProductAnalytics::Activate(const ProductAnalyticsActivation& activation) {
  activated_ = true;
  // Only the presence of a key is noted, never the key itself.
  journal_.Append("activate", {{"has_key", !activation.api_key.empty()},
                               {"logs", activation.logs},
                               {"first_activation_as_update", activation.first_activation_as_update}});
}

void LocalProductAnalytics::ReportEvent(const std::string& name,
                                        const std::optional<std::string>& parameters) {
  // Missing parameters and those that cannot be parsed both end up null, so the event is still
  // journaled, just without them.
  if (activated_) journal_.Append(name, ParseJson(parameters.value_or("null")).value_or(Json()));
}

void LocalProductAnalytics::ReportAdRevenue(const AdRevenue& revenue) {
  if (!activated_) return;
  journal_.Append("ad_revenue", {{"amount", revenue.amount},
                                 {"currency", revenue.currency},
                                 {"network", revenue.network},
                                 {"unit_id", revenue.unit_id},
                                 {"unit_name", revenue.unit_name},
                                 {"ad_type", revenue.ad_type},
                                 {"precision", revenue.precision}});
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  // Stays null until the first assignment turns it into an object, so an event without parameters
  // gets no empty member. Of two parameters with the same name, the last one stays.
  Json fields;
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { fields[parameter.name] = value; }, parameter.value);
  }
  journal_.Append(name, fields);
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(const DependencyCheck&)> done) {
  using enum ServiceConditions::Dependencies;
  DependencyCheck check;
  if (conditions_.dependencies == CheckFails) {
    // The status keeps its initial value here; only the error tells of the failure.
    check.error = "The device's services did not answer";
  } else {
    check.status = conditions_.dependencies == Available ? DependencyCheck::kAvailable : "Missing";
  }
  // The result moves into the posted call, because this function returns without waiting for it.
  worker_.Post(std::bind_front(std::move(done), std::move(check)));
}

}  // namespace host
