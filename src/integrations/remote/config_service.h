#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "framework/services/remote_config.h"
#include "platform/ports/remote_values.h"

namespace Klemo::FirebaseServices {

/// What stands behind the `RemoteConfig` facade on a phone. It activates the values of the last run and then
/// fetches fresh ones; a routine can wait for it. The fetch ends on another thread.
class ConfigService final : public RemoteConfig::IService,
                            public Steps,
                            public std::enable_shared_from_this<ConfigService> {
 public:
  static std::shared_ptr<ConfigService> Start();

  bool keepWaiting() const { return !isDone(); }
  bool MoveNext() override { return keepWaiting(); }

  void AddOnUpdated(Action<> handler) override;
  void RemoveOnUpdated(const Action<>& handler) override;

  std::string GetString(std::string_view key) const override;
  int GetInt(std::string_view key) const override;
  bool GetBool(std::string_view key) const override;
  Json GetDictionary(std::string_view key) const override;

  std::string identifier() const override { return "Remote Config update"; }
  bool isDone() const override { return done_; }
  float progress() const override { return isDone() ? 1 : 0; }
  std::string GetProgressBytesString() const override { return {}; }
  Routine GetEnumerator() override { return shared_from_this(); }
  void Dispose() override {}

 private:
  ConfigService() = default;

  void Complete();

  RemoteValuesPort& remote_ = GetPort<RemoteValuesPort>();
  /// Makes "not done, so wait in the list" and "done, so empty the list" one step each.
  std::mutex mutex_;
  std::atomic<bool> done_ = false;
  std::vector<Action<>> on_updated_;
};

}  // namespace Klemo::FirebaseServices
