#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "framework/scenes/loadable.h"
#include "platform/core/event.h"

namespace Klemo::Services {

class InAppUpdateLoadable;

/// Asks the store, at every start, whether a newer version has to be installed.
namespace InAppUpdate {

class IPlatform {
 public:
  virtual ~IPlatform() = default;
  /// Starts the check, which reports to `loadable` from any thread.
  virtual void CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& loadable) = 0;
};

/// The start-up hook that makes the first transition wait for the check.
void Init();

}  // namespace InAppUpdate

/// Holds a transition behind the fade while the store looks for an update. Once a download has begun it is
/// never done: the store ends the application to install what it has fetched.
class InAppUpdateLoadable final : public ILoadable, public std::enable_shared_from_this<InAppUpdateLoadable> {
 public:
  explicit InAppUpdateLoadable(std::shared_ptr<InAppUpdate::IPlatform> store) : platform_(std::move(store)) {}

  std::string identifier() const override { return "Update application version"; }
  bool isDone() const override { return !update_in_progress_; }
  float progress() const override;
  std::string GetProgressBytesString() const override;
  Routine GetEnumerator() override { return Check(shared_from_this()); }

  // Any thread may call these three.
  void Dispose() override;
  void OnBeginLoadUpdate(std::int64_t totalBytes);
  void OnLoadProgressChanged(std::int64_t loadedBytes);

 private:
  static Routine Check(std::shared_ptr<InAppUpdateLoadable> self);
  void AskPlatform();

  std::atomic<bool> update_in_progress_ = true;
  /// Guards all below it.
  mutable std::mutex mutex_;
  std::shared_ptr<InAppUpdate::IPlatform> platform_;
  std::int64_t total_bytes_ = 0;
  std::optional<std::int64_t> loaded_bytes_;
};

}  // namespace Klemo::Services

/// The older way to ask for a new version. It never finds one, now that the store offers updates at start-up.
namespace Klemo::CheckVersionModule {

Event<const std::string&>& OnVersionChecked();
inline bool IsAvailableUpdateApp() { return false; }

}  // namespace Klemo::CheckVersionModule
