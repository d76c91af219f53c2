#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "host/services/service_conditions.h"
#include "host/services/service_worker.h"
#include "platform/core/date_time.h"
#include "platform/core/object.h"
#include "platform/ports/http.h"
#include "platform/ports/remote_values.h"

namespace host {

/// Remote configuration from the JSON object in the file, or at the https address, that the local settings
/// name. A member that is not a text reads as its JSON. Like a real service, it needs the device online.
class LocalRemoteValues final : public platform::RemoteValuesPort, public platform::Object {
 public:
  /// In the data folder.
  static constexpr char kFile[] = "remote_config.json";

  LocalRemoteValues(const ServiceConditions& conditions, ServiceWorker& worker);

  void Fetch(std::chrono::seconds cache_age, std::function<void()> done) override;
  void Activate(std::function<void()> done) override;
  platform::FetchStatus last_fetch_status() const override;
  platform::RemoteValues AllValues() const override;

 private:
  // The settings and the network belong to the main thread, and so do these.
  void BeginFetch(std::chrono::seconds cache_age, std::function<void()> done);
  bool IsFresh(std::chrono::seconds cache_age) const;
  void Download(const std::string& address);
  void FinishFetch(std::optional<std::string> text);

  void Accept(const std::optional<std::string>& text, platform::DateTime now);
  void Restore();
  /// With the lock held.
  void Store() const;

  const ServiceConditions& conditions_;
  ServiceWorker& worker_;
  const std::string path_;
  std::shared_ptr<platform::HttpRequest> request_;
  /// All who asked while one download ran.
  std::vector<std::function<void()>> waiting_;

  mutable std::mutex mutex_;
  platform::RemoteValues fetched_;
  platform::RemoteValues activated_;
  platform::DateTime fetched_at_;
  platform::FetchStatus status_ = platform::FetchStatus::Pending;
};

}  // namespace host
