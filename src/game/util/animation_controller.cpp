/*
 * Ties callbacks to a skeleton's animation names and event names. Callers register them in three
 * maps, and the skeleton's signals, heard from the first frame on, look them up by name. Callbacks
 * for completions and one-usage events leave their map as they run, while the others stay.
 */
#include "game/util/animation_controller.h"

#include <stdexcept>

#include "platform/graphics/renderer.h"
#include "platform/scene/node.h"

namespace Tintaro {
namespace {

// An existing entry is never replaced: emplace leaves it alone and reports false, which leads to
// the throw.
void Register(std::map<std::string, Action<>>& callbacks, const std::string& name, Action<> callback) {
  if (callbacks.emplace(name, std::move(callback)).second) return;
  throw std::invalid_argument("\"" + name + "\" has a callback already");
}

// The entry is taken out of the map before it is called, so the callback may register the same
// name again without a throw. An unknown name does nothing.
void RunOnce(std::map<std::string, Action<>>& callbacks, const std::string& name) {
  if (const auto entry = callbacks.extract(name)) entry.mapped()();
}

}  // namespace

// The animation is started before the callback is registered, so it already plays if a duplicate
// name throws.
void AnimationController::SetAnimation(const std::string& name, bool loop, Action<> callback) {
  m_SkeletonAnimation->SetAnimation(0, name, loop);
  if (callback) Register(m_Callbacks, name, std::move(callback));
}

void AnimationController::AddAnimation(const std::string& name, bool loop, float delay, Action<> callback) {
  m_SkeletonAnimation->AddAnimation(0, name, loop, delay);
  if (callback) Register(m_Callbacks, name, std::move(callback));
}

void AnimationController::AddEventToHandler(const std::string& name, Action<> callback) {
  Register(m_Events, name, std::move(callback));
}

void AnimationController::AddEventToOneUsageHandler(const std::string& name, Action<> callback) {
  Register(m_OneUsageEvents, name, std::move(callback));
}

void AnimationController::SetSortLayer(int order) {
  m_SkeletonAnimation->node().Get<Renderer>()->sorting_order = order;
}

void AnimationController::SetSortingLayer(const std::string& name) {
  m_SkeletonAnimation->node().Get<Renderer>()->SetSortingLayerName(name);
}

float AnimationController::AnimationDuration() const {
  const Ref<TrackEntry> current = m_SkeletonAnimation ? m_SkeletonAnimation->current() : nullptr;
  return current ? current->duration() : 0;
}

void AnimationController::OnFirstFrame() {
  m_SkeletonAnimation->on_complete += {this, &AnimationController::HandleComplete};
  m_SkeletonAnimation->on_event += {this, &AnimationController::HandleEvent};
}

void AnimationController::OnDestroyed() {
  // The skeleton may have been destroyed first, and then there is nothing left to unsubscribe
  // from.
  if (!m_SkeletonAnimation) return;
  m_SkeletonAnimation->on_complete -= {this, &AnimationController::HandleComplete};
  m_SkeletonAnimation->on_event -= {this, &AnimationController::HandleEvent};
}

void AnimationController::HandleComplete(const TrackEntry& entry) { RunOnce(m_Callbacks, entry.name()); }

// The lasting callback runs first, so a one-usage callback that it registers for this same name
// runs within the same event.
void AnimationController::HandleEvent(const std::string& name) {
  if (const auto lasting = m_Events.find(name); lasting != m_Events.end()) lasting->second();
  RunOnce(m_OneUsageEvents, name);
}

}  // namespace Tintaro
