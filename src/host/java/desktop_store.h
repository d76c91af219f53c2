#pragma once

#include "host/services/service_conditions.h"
#include "host/services/service_worker.h"
#include "platform/ports/java.h"

// The store's plug-ins on a phone that has no store. They ask nobody, and answer through the worker.
namespace host {

/// A review that ends as soon as it has begun.
class DesktopReview final : public platform::JavaProxy {
 public:
  static constexpr char kClassName[] = "com.diruzuvadadu.review.AppReviewBridge";

  DesktopReview(const ServiceConditions& conditions, ServiceWorker& worker);
};

/// Finds no update, unless the conditions name a download.
class DesktopUpdate final : public platform::JavaProxy {
 public:
  static constexpr char kClassName[] = "com.diruzuvadadu.appupdate.AppUpdateBridge";

  DesktopUpdate(const ServiceConditions& conditions, ServiceWorker& worker);
};

}  // namespace host
