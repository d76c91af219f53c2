/*
 * Makes a scene transition wait for the store's update check. Init adds a loadable, whose routine
 * asks the platform and then waits until it is done; the plug-in's answers change its state from
 * any thread, under the mutex. Only Dispose ends the wait, after a skipped update or a failed
 * call.
 */
#include "framework/services/in_app_update.h"

#include "framework/log/klemo_debug.h"
#include "framework/scenes/scene_loader.h"
#include "platform/core/maths.h"
#include "platform/ports/device.h"
#include "platform/ports/java.h"

namespace Klemo {
namespace Services {
namespace {

constexpr char kBridge[] = "com.diruzuvadadu.appupdate.AppUpdateBridge";
constexpr char kListener[] = "com.diruzuvadadu.appupdate.AppUpdateListener";

/// The check by the store's plug-in.
class InAppUpdateAndroid final : public InAppUpdate::IPlatform {
 public:
  void CheckForUpdates(const std::shared_ptr<InAppUpdateLoadable>& loadable) override {
    const auto listener = std::make_shared<JavaProxy>(kListener);
    listener->On("onSkippedAppUpdate", [loadable](const JavaArguments&) { loadable->Dispose(); });
    listener->On("onBeginLoadAppUpdate", [loadable](const JavaArguments& arguments) {
      loadable->OnBeginLoadUpdate(JavaArgument<std::int64_t>(arguments, 0));
    });
    listener->On("onLoadProgressAppUpdated", [loadable](const JavaArguments& arguments) {
      loadable->OnLoadProgressChanged(JavaArgument<std::int64_t>(arguments, 0));
    });
    Java::Class(kBridge)->Call("check", JavaRef(listener));
  }
};

}  // namespace

void InAppUpdate::Init() {
  if (Device::facts().in_editor) return;
  SceneManagement::SceneLoaderBase::AddLoadable(
      std::make_shared<InAppUpdateLoadable>(std::make_shared<InAppUpdateAndroid>()));
}

float InAppUpdateLoadable::progress() const {
  const std::lock_guard lock(mutex_);
  // No size is known before the download begins, and the test also keeps the division from a zero
  // total. With 50 of 200 bytes the result is 0.25.
  return total_bytes_ > 0 ? Clamp01(static_cast<float>(loaded_bytes_.value_or(0)) / total_bytes_) : 0;
}

std::string InAppUpdateLoadable::GetProgressBytesString() const {
  // Written here and not by the plug-in's thread, which may not ask for the device's language.
  const std::lock_guard lock(mutex_);
  return loaded_bytes_ ? LoadableObject::BytesToString(*loaded_bytes_, total_bytes_) : "...";
}

void InAppUpdateLoadable::Dispose() {
  const std::lock_guard lock(mutex_);
  platform_ = nullptr;
  update_in_progress_ = false;
}

void InAppUpdateLoadable::OnBeginLoadUpdate(std::int64_t totalBytes) {
  const std::lock_guard lock(mutex_);
  total_bytes_ = totalBytes;
  // A new download shows "..." again until its first progress report, not the count of an earlier
  // one.
  loaded_bytes_.reset();
}

void InAppUpdateLoadable::OnLoadProgressChanged(std::int64_t loadedBytes) {
  const std::lock_guard lock(mutex_);
  loaded_bytes_ = loadedBytes;
}

// The pointer is passed by value, so the coroutine's frame keeps the loadable alive while it is
// suspended.
Routine InAppUpdateLoadable::Check(std::shared_ptr<InAppUpdateLoadable> self) {
  self->AskPlatform();
  co_yield LoadableObject::WaitUntilDone(self);
}

void InAppUpdateLoadable::AskPlatform() {
  std::unique_lock lock(mutex_);
  // The copy keeps the store alive during the call, even if an answer makes Dispose clear
  // platform_. Dispose also takes the mutex, which is not recursive, so holding it across the call
  // would deadlock.
  const auto store = platform_;
  lock.unlock();  // it may answer at once
  try {
    if (store) store->CheckForUpdates(shared_from_this());
  } catch (const std::exception& e) {
    KlemoDebug::SceneLoader.Exception("Check app version", e);
    // Without this the transition would wait for an answer that cannot come.
    Dispose();
  }
}

}  // namespace Services

Event<const std::string&>& CheckVersionModule::OnVersionChecked() {
  // A type of its own gives this event its own static instance, apart from other events with the
  // same argument.
  struct VersionChecked : Event<const std::string&> {};
  return Static<VersionChecked>::Get();
}

}  // namespace Klemo
