/*
 * Runs loading work either at once, through the coroutine handler, or behind a scene transition,
 * through the scene loader's wait list. LoadAsync and GetEnumerator both lead to DefaultLoader,
 * and the flags done_ and loadPrepared decide whether a further request starts the work, waits for
 * it or does nothing. A loadable that is bound to scenes stays among the loader's offers until a
 * transition asks it through TryShow, where it puts itself on the wait list. These paths use
 * shared_from_this, so a shared_ptr must own the object before they are called.
 */
#include "framework/scenes/loadable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "framework/localization/languages.h"
#include "framework/log/klemo_debug.h"
#include "framework/runtime/coroutine_handler.h"
#include "framework/scenes/loadable_work.h"
#include "framework/scenes/scene_loader.h"
#include "platform/core/text.h"
#include "platform/core/time.h"

namespace Klemo {
namespace {

using SceneManagement::SceneLoaderBase;

// An empty set stands for any scene.
bool Needs(const SceneSet& scenes, const std::string& target) {
  return scenes.empty() || scenes.contains(target);
}

/// Whether an address may hold it without escaping.
bool IsAddressCharacter(unsigned char c) {
  return c > ' ' && c != 0x7F && !Contains("\"<>\\^`{|}", std::string(1, c));
}

}  // namespace

std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
  constexpr std::array kUnits = {"b", "Kb", "Mb", "Gb"};
  constexpr double kStep = 1024;
  std::size_t unit = 0;
  double divisor = 1;
  // The total alone picks the unit, so both numbers share it. A total of 1572864 passes 1024 and
  // 1048576 and stops at "Mb"; with a current count of 786432 the result is "0.75/1.5 Mb", given a
  // point as separator.
  for (; unit + 1 < kUnits.size() && total >= divisor * kStep; ++unit) divisor *= kStep;
  const auto rounded = [divisor](std::int64_t bytes) { return std::nearbyint(bytes / divisor * 100) / 100; };
  return Languages::WithDecimalSeparator(
      fmt::format("{}/{} {}", rounded(current), rounded(total), kUnits[unit]));
}

Routine LoadableObject::WaitUntilDone(std::shared_ptr<const ILoadable> loadable) {
  while (!loadable->isDone()) co_yield NextFrame();
}

Routine LoadableObject::WaitWhileWorking(std::shared_ptr<const LoadableObject> self) {
  // Work that is abandoned will never be done. The wait list then asks again, which starts it anew.
  while (self->loadPrepared && !self->isDone()) co_yield NextFrame();
}

Routine LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> self) {
  // A transition that is stopped cuts the work off, and the next one has to start it again, not wait for it.
  struct Attempt {
    // Also runs when the routine is destroyed while it waits at the yield. Then finished is still
    // false, so loadPrepared is cleared and the next request starts the work again.
    ~Attempt() { loadable.loadPrepared = loadable.loadPrepared && finished; }
    LoadableObject& loadable;
    bool finished = false;
  } attempt{*self};

  self->done_ = false;
  self->loadPrepared = true;
  co_yield self->GetInstruction();
  attempt.finished = true;
  // The flag may have been cleared while the instruction ran. The loadable then stays undone, and
  // the wait list asks for its routine again.
  if (self->loadPrepared) self->done_ = true;
}

LoadableObject& LoadableObject::LoadAsync() {
  // Work that is done or under way is not started a second time.
  if (done_ || loadPrepared) return *this;
  loadMode = LoadMode::modeLoadAsync;
  // The routine holds a shared_ptr to this object, which keeps it alive even if the caller lets
  // go. LoadableWork ends an instruction that throws and then resumes DefaultLoader, which can
  // still set done_.
  CoroutineHandler::Start(std::make_shared<LoadableWork>(DefaultLoader(shared_from_this())));
  return *this;
}

LoadableObject& LoadableObject::LoadForNextScene() {
  if (done_)
    KlemoDebug::SceneLoader.Error("LoadableObject already loaded, but you try call LoadForNextScene().");
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
  if (done_)
    KlemoDebug::SceneLoader.Error("LoadableObject already loaded, but you try call LoadOnZeroScene().");
  // Once this work is marked as started, GetEnumerator gives the wait list a routine that only
  // waits for it.
  if (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneSet necessary_for_scenes) {
  if (done_) return *this;
  // A transition already running into a scene that needs this gets it on the wait list directly.
  // Otherwise it is registered as an offer, to be asked by a later transition.
  if (SceneLoaderBase::IsLoadingLevel() &&
      Needs(necessary_for_scenes, SceneLoaderBase::GetTargetSceneName())) {
    SceneLoaderBase::AddLoadable(shared_from_this());
    if (dependent_scenes) SceneLoaderBase::RemoveOffer(this);
  } else if (!dependent_scenes) {
    SceneLoaderBase::AddOffer(shared_from_this());
  }
  dependent_scenes = std::move(necessary_for_scenes);
  return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
  if (done_) return *this;
  const auto self = shared_from_this();  // the loader may be the last to hold it
  // Without scenes IsValid is false, so a walk over the offers that still meets this object does
  // not ask it.
  dependent_scenes.reset();
  SceneLoaderBase::RemoveOffer(this);
  SceneLoaderBase::RemoveLoadable(this);
  return *this;
}

bool LoadableObject::IsValidURL() const {
  constexpr std::string_view kScheme = "https://";
  const std::string_view address = identifier_;
  if (!EqualsIgnoringCase(address.substr(0, kScheme.size()), kScheme)) return false;
  // Nothing after the scheme, or a separator right after it, means that the host is missing.
  const bool has_host =
      address.size() > kScheme.size() && !Contains("/?#:", address.substr(kScheme.size(), 1));
  return has_host && std::ranges::all_of(address, IsAddressCharacter);
}

std::string LoadableObject::GetProgressBytesString() const {
  if (content_length == 0) return {};
  // Widened to double because a float cannot hold large byte counts exactly. A progress of 0.25
  // with a length of 2097152 gives 524288 bytes, shown as "0.5/2 Mb".
  return BytesToString(static_cast<std::int64_t>(double{progress()} * content_length), content_length);
}

Routine LoadableObject::GetEnumerator() {
  loadMode = LoadMode::modeLoadForNextScene;
  // Calling DefaultLoader during running work would fetch the instruction twice, so a second
  // request only waits.
  return loadPrepared ? WaitWhileWorking(shared_from_this()) : DefaultLoader(shared_from_this());
}

OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
  if (current_scene != target_scene && Needs(ScenesList(), target_scene)) {
    SceneLoaderBase::AddLoadable(shared_from_this());
  }
  // Skipped even after queueing: the loadable does not redirect the transition, and the offers
  // below it still get their turn.
  return OfferReply::Skipped;
}

float LoadableObject::LoadableEnumerator::progress() const {
  constexpr float kSweepsPerSecond = 0.3f;
  // A plain routine reports no progress, so this is a repeating sweep based on the clock: at 5
  // seconds 1.5 sweeps have passed and the result is 0.5.
  return std::fmod(Time::now() * kSweepsPerSecond, 1.0f);
}

LoadableAsyncOperation::LoadableAsyncOperation(std::shared_ptr<AsyncOperation> operation)
    : operation_(std::move(operation)), disposed_(!operation_) {
  // Hashes the pointer, so two loadables made from the same operation have equal identifiers and
  // are removed together.
  if (operation_) hash_code_ = std::to_string(std::hash<AsyncOperation*>()(operation_.get()));
}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Callback onComplete) {
  if (!onComplete) throw std::invalid_argument("onComplete");
  // Also true after Dispose or without an operation, so the callback must accept a null or
  // unfinished operation.
  if (isDone()) {
    onComplete(operation_);
  } else {
    // Weakly: the operation owns this handler, and would never be freed.
    operation_->on_done +=
        {kUnowned, [onComplete, operation = std::weak_ptr(operation_)] { onComplete(operation.lock()); }};
  }
  return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(
    std::shared_ptr<AsyncOperation> operation, LoadableAsyncOperation::Callback callback) {
  // The handler captures the callback and not this loadable, so the callback still comes if the
  // caller drops the result while the operation lives on.
  auto loadable = std::make_shared<LoadableAsyncOperation>(std::move(operation));
  loadable->OnComplete(std::move(callback));
  return loadable;
}

}  // namespace Klemo
