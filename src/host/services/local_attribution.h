/*
 * Two ports that stand in for attribution and install referrer services on this machine.
 * LocalAttribution gathers the key's presence, the store and the consent through its setters, and
 * Connect writes them down as they are at that moment, so the setters belong before it. Both
 * classes hold the conditions and the worker by reference, and these must outlive them.
 */
#pragma once

#include "host/services/event_journal.h"
#include "host/services/service_conditions.h"
#include "host/services/service_worker.h"
#include "platform/ports/attribution.h"

namespace host {

/// Notes what an attribution service would be told, and answers from the local settings.
class LocalAttribution final : public platform::AttributionPort {
 public:
  static constexpr char kFile[] = "attribution.jsonl";

  LocalAttribution(const ServiceConditions& conditions, ServiceWorker& worker)
      : conditions_(conditions), worker_(worker) {}

  // The key itself is not kept, and an empty one counts as none.
  void UseKey(const std::string& key) override { has_key_ = !key.empty(); }
  void SetAppStoreType(platform::AppStoreType store) override { store_ = store; }
  // Holds until OptInOutByConsentPlatform puts the stored consent in its place.
  void OptIn() override { opted_in_ = true; }
  bool OptInOutByConsentPlatform() override;
  void Connect() override;
  void SendEvent(const std::string& name, const std::optional<std::string>& value) override;
  std::string AnalyticsInstallationId() override;
  void GetAttributionInfo(platform::Action<std::optional<platform::AttributionInfo>> done) override;

 private:
  const ServiceConditions& conditions_;
  ServiceWorker& worker_;
  EventJournal journal_{kFile};
  // What Connect notes if no store has been set.
  platform::AppStoreType store_ = platform::AppStoreType::unspecified;
  bool has_key_ = false;
  bool opted_in_ = false;
};

/// Answers with the referrer of the local settings.
class LocalInstallReferrer final : public platform::InstallReferrerPort {
 public:
  LocalInstallReferrer(const ServiceConditions& conditions, ServiceWorker& worker)
      : conditions_(conditions), worker_(worker) {}

  void GetReferrer(platform::Action<std::optional<std::string>> done) override;

 private:
  const ServiceConditions& conditions_;
  ServiceWorker& worker_;
};

}  // namespace host
