/*
 * Builds the one worker that the local services share, then plugs services into their ports and
 * registers others with the Java side. Destruction only stops the worker's thread.
 */
#include "host/services/local_services.h"

#include "host/java/desktop_notifications.h"
#include "host/java/desktop_store.h"
#include "host/services/local_analytics.h"
#include "host/services/local_attribution.h"
#include "host/services/local_remote_values.h"

namespace host {

using namespace platform;

LocalServices::LocalServices(const ServiceConditions& conditions, DesktopJava& java)
    : worker_(std::make_shared<ServiceWorker>(conditions.threaded)) {
  Plug<ServiceWorker>(worker_);
  Plug<ProductAnalyticsPort>(std::make_shared<LocalProductAnalytics>());
  // Takes the worker by reference, not by shared pointer, so `worker_` has to exist before any of
  // these is made.
  Plug<AnalyticsPort>(std::make_shared<LocalAnalytics>(conditions, *worker_));
  Plug<RemoteValuesPort>(std::make_shared<LocalRemoteValues>(conditions, *worker_));
  Plug<AttributionPort>(std::make_shared<LocalAttribution>(conditions, *worker_));
  Plug<InstallReferrerPort>(std::make_shared<LocalInstallReferrer>(conditions, *worker_));
  java.Register(std::make_shared<DesktopNotifications>(conditions));
  java.Register(std::make_shared<DesktopReview>(conditions, *worker_));
  java.Register(std::make_shared<DesktopUpdate>(conditions, *worker_));
}

}  // namespace host
