#pragma once

#include <map>
#include <string>

#include "game/tintaro.h"
#include "platform/motion/skeleton_animation.h"

namespace Tintaro {

/// Plays a skeleton's animations on its first track, and calls back at their ends and events. Each name has
/// at most one callback of each kind: registering a second one throws.
class AnimationController final : public Component {
 public:
  Ref<SkeletonAnimation> m_SkeletonAnimation;

  /// `callback` runs once, when the animation next completes.
  void SetAnimation(const std::string& name, bool loop, Action<> callback = nullptr);
  void AddAnimation(const std::string& name, bool loop, float delay, Action<> callback = nullptr);

  void AddEventToHandler(const std::string& name, Action<> callback);
  void AddEventToOneUsageHandler(const std::string& name, Action<> callback);
  /// For one that is no longer waited for.
  void RemoveOneUsageHandler(const std::string& name) { m_OneUsageEvents.erase(name); }

  void SetSkin(const std::string& name) { m_SkeletonAnimation->SetSkin(name); }
  void SetTimeScale(int scale) { m_SkeletonAnimation->time_scale = scale; }
  void SetSortLayer(int order);
  void SetSortingLayer(const std::string& name);

  std::string AnimationName() const { return m_SkeletonAnimation->animation_name(); }
  std::string AnimName() const { return AnimationName(); }
  /// Of the current animation, in seconds; 0 if there is none.
  float AnimationDuration() const;

 private:
  using Callbacks = std::map<std::string, Action<>>;

  void OnFirstFrame() override;
  void OnDestroyed() override;

  void HandleComplete(const TrackEntry& entry);
  void HandleEvent(const std::string& name);

  Callbacks m_Callbacks;
  Callbacks m_Events;
  Callbacks m_OneUsageEvents;
};

}  // namespace Tintaro
