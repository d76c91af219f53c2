#pragma once

#include <memory>

#include "host/java/desktop_java.h"
#include "host/services/service_conditions.h"
#include "host/services/service_worker.h"

namespace host {

/// Plugs in the stand-ins for a phone's outside services. They work on files in the data folder, and send
/// nothing anywhere. Destroy it before the application, so that no thread answers into a game that has gone.
class LocalServices {
 public:
  /// The device must be plugged in, and `conditions` must outlive the application.
  LocalServices(const ServiceConditions& conditions, DesktopJava& java);
  LocalServices(const LocalServices&) = delete;
  ~LocalServices() { worker_->Stop(); }

  ServiceWorker& worker() { return *worker_; }

 private:
  std::shared_ptr<ServiceWorker> worker_;
};

}  // namespace host
