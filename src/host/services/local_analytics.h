/*
 * Two analytics ports that each own a journal and so write to separate files. The product port
 * needs nothing else and drops reports until it is activated, while the other also uses the
 * conditions and the worker to answer its dependency check.
 */
#pragma once

#include "host/services/event_journal.h"
#include "host/services/service_conditions.h"
#include "host/services/service_worker.h"
#include "platform/ports/analytics.h"
#include "platform/ports/product_analytics.h"

namespace host {

/// Product analytics that never leave the machine.
class LocalProductAnalytics final : public platform::ProductAnalyticsPort {
 public:
  static constexpr char kFile[] = "product_analytics.jsonl";

  void Activate(const platform::ProductAnalyticsActivation& activation) override;
  void ReportEvent(const std::string& name, const std::optional<std::string>& parameters) override;
  void ReportAdRevenue(const platform::AdRevenue& revenue) override;

 private:
  EventJournal journal_{kFile};
  // Set by Activate and not cleared again.
  bool activated_ = false;
};

/// Analytics that never leave the machine.
class LocalAnalytics final : public platform::AnalyticsPort {
 public:
  static constexpr char kFile[] = "analytics.jsonl";

  // Both arguments are kept by reference, so they must outlive this object.
  LocalAnalytics(const ServiceConditions& conditions, ServiceWorker& worker)
      : conditions_(conditions), worker_(worker) {}

  void LogEvent(const std::string& name,
                const std::vector<platform::AnalyticsParameter>& parameters) override;
  void CheckAndFixDependencies(std::function<void(const platform::DependencyCheck&)> done) override;
  void ContinueOnMainThread(std::function<void()> work) override {
    worker_.PostToMainThread(std::move(work));
  }

 private:
  // Read anew at each dependency check, so a changed condition shows in the next one.
  const ServiceConditions& conditions_;
  ServiceWorker& worker_;
  EventJournal journal_{kFile};
};

}  // namespace host
