// The scene loader's wait list: the loadables that a transition finishes behind the fade.

#include <algorithm>

#include "framework/localization/fixed_text.h"
#include "framework/log/klemo_debug.h"
#include "framework/scenes/loadable_work.h"
#include "framework/scenes/scene_loader.h"
#include "framework/ui/service_message.h"
#include "platform/core/maths.h"
#include "platform/core/time.h"

namespace Klemo::SceneManagement {
namespace {

using Loadables = SceneLoaderBase::Loadables;

struct WaitList {
  Loadables entries;
};

// A run under way and the public functions below share this one list, so it can change between two
// steps of the run.
Loadables& Entries() { return Static<WaitList>::Get().entries; }

/// One run of the wait list, with its progress and its byte-count toast.
class LoadResources {
 public:
  LoadResources() = default;
  LoadResources(const LoadResources&) = delete;
  ~LoadResources() { HideToast(); }

  Routine Run() {
    while (const std::shared_ptr<ILoadable> loadable = PickNext()) co_yield HandleLoadable(loadable);
    // Also drops the loadables that threw, so a later transition does not try them again unless
    // they are added anew.
    Entries().clear();
  }

 private:
  /// Always from the head, so that what was added meanwhile is found, and what has finished is passed over.
  std::shared_ptr<ILoadable> PickNext() {
    const Loadables& entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i]->isDone() || std::ranges::count(failed_, entries[i]) > 0) continue;
      done_percent_ = static_cast<float>(i) / entries.size();
      return entries[i];
    }
    return nullptr;
  }

  // Takes the pointer by value, so that the coroutine frame keeps the loadable alive even if
  // RemoveLoadable drops it from the list.
  static Routine WorkOf(std::shared_ptr<ILoadable> loadable) {
    if (const Routine work = loadable->GetEnumerator()) co_yield work;
  }

  Routine HandleLoadable(std::shared_ptr<ILoadable> loadable) {
    KlemoDebug::SceneLoader.Log("Load resources for scene: {}", loadable->identifier());
    LoadableWork work(WorkOf(loadable));
    while (work.MoveNext()) {
      UpdateLoadPercent(loadable->progress());
      const Yield wait = work.Current();
      co_yield wait;
      HandleMessage(loadable->GetProgressBytesString());
    }
    // Left in the running, it would be picked again, and throw again, for ever.
    if (work.threw()) failed_.push_back(loadable);
    // Reached after a failure too. A loadable whose work ends without an error while isDone() is
    // still false is picked again, and this wait puts a frame between the two attempts.
    co_yield WaitEndOfFrame();
  }

  void UpdateLoadPercent(float progress) {
    // With four entries and the third one half done, this is 2 / 4 + 0.5 / 4 = 0.625. The list may
    // have been emptied meanwhile, hence the divisor of at least 1.
    const float target = done_percent_ + progress / std::max<std::size_t>(Entries().size(), 1);
    // The bar moves by no more than the frame time per call, so a jump in the target shows as a
    // glide.
    load_percent_ = MoveTowards(load_percent_, target, Time::delta());
    SceneLoaderBase::ChangeLoadProgress(load_percent_);
  }

  void HandleMessage(const std::string& progress_bytes) {
    if (progress_bytes.empty()) return HideToast();
    if (!toast_) {
      toast_ = ServiceMessage::Show(loading_message_, 0)
                   .SetPosition(TextAnchor::LowerCenter)
                   .SetAlligment(TextAnchor::UpperRight);
    }
    toast_->SetMessage(progress_bytes + loading_message_);
  }

  void HideToast() {
    if (std::exchange(toast_, nullptr)) ServiceMessage::Hide(0);
  }

  const std::string loading_message_ = FixedText(" Please wait, the update is downloading.",
                                                 " Пожалуйста, подождите, скачивается обновление.");
  Ref<ServiceMessage> toast_;
  Loadables failed_;
  float load_percent_ = 0;
  /// The share of the list that lies before the current loadable.
  float done_percent_ = 0;
};

Routine RunWaitList() {
  KlemoDebug::SceneLoader.Log("Load resources for scene count: {}", Entries().size());
  // Lives in this coroutine's frame, so its destructor takes the toast down even if the routine is
  // dropped halfway.
  LoadResources loader;
  co_yield loader.Run();
  KlemoDebug::SceneLoader.Log("Load resources for scene done!");
}

}  // namespace

Loadables& SceneLoaderBase::loaddable_list() { return Entries(); }

void SceneLoaderBase::AddLoadable(std::shared_ptr<ILoadable> loadable) {
  if (loadable && !loadable->isDone()) Entries().push_back(std::move(loadable));
}

// Goes by identifier, so other entries with the same one are disposed of and removed too.
void SceneLoaderBase::RemoveLoadable(const ILoadable* loadable) {
  if (loadable && !loadable->isDone()) RemoveLoadable(loadable->identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
  if (identifier.empty()) return;
  for (const std::shared_ptr<ILoadable>& entry : Loadables(Entries())) {  // disposing may change the list
    if (entry->identifier() != identifier) continue;
    try {
      entry->Dispose();
    } catch (const std::exception& e) {
      KlemoDebug::SceneLoader.Exception("Loadable", e);
    }
    // Reached even if Dispose threw. `entry` belongs to the copy, so it stays valid while the real
    // list shifts.
    std::erase(Entries(), entry);
  }
}

// Not a pure question: a list in which everything is done gets cleared.
bool SceneLoaderBase::IsResourcesAreWaiting() {
  if (!std::ranges::all_of(Entries(), &ILoadable::isDone)) return true;
  Entries().clear();
  return false;
}

// No coroutine itself, so the list is checked at the call and not when the routine first runs.
Routine SceneLoaderBase::LoadResourcesAction() {
  if (IsResourcesAreWaiting()) return RunWaitList();
  KlemoDebug::SceneLoader.Log("Not found waiting respurces for target scene");
  return {};
}

}  // namespace Klemo::SceneManagement
