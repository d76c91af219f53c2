#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/motion/skeleton_data.h"
#include "platform/motion/skeleton_pose.h"
#include "platform/scene/component.h"

namespace platform {

/// One playing, or waiting, of an animation. It is gone once another has taken its place.
class TrackEntry final : public Object {
 public:
  TrackEntry(const SkeletonData::Animation& animation, bool loop) : animation_(animation), loop_(loop) {}

  const std::string& name() const { return animation_.name; }
  float duration() const { return animation_.duration; }
  bool loop() const { return loop_; }

  /// Seconds since it began, over all its loops. Events that a change skips are not raised.
  double time = 0;
  /// Raised at the end of each loop.
  Event<const TrackEntry&> on_complete;

 private:
  friend class SkeletonAnimation;

  const SkeletonData::Animation& animation_;
  bool loop_;
  double ends_at_ = 0;  // when the one that waits behind it takes over
};

/// Plays a skeleton's animations while it is active. Each track plays one at a time, and a higher track
/// overrides what it has keys for. A `SkeletonRenderer` or a `SkeletonGraphic` shows the result.
class SkeletonAnimation final : public Component {
 public:
  /// Takes a path such as "skeletons/dorla".
  explicit SkeletonAnimation(std::string_view path);

  float time_scale = 1;
  bool unscaled_time = false;

  /// Raised at the end of each loop of any animation.
  Event<const TrackEntry&> on_complete;
  /// Raised with the name of each event that an animation passes.
  Event<const std::string&> on_event;

  const std::shared_ptr<const SkeletonData>& data() const { return data_; }

  // These three throw for a name that the skeleton does not have.
  /// Replaces all that plays and waits on the track.
  TrackEntry& SetAnimation(int track, std::string_view name, bool loop);
  /// Starts `delay` seconds after the one before it has ended, or has ended its present loop.
  TrackEntry& AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
  void SetSkin(std::string_view name);

  /// Stays there when it has ended, and holds its last pose.
  Ref<TrackEntry> current(int track = 0) const;
  /// Of track 0; empty if nothing has been set.
  std::string animation_name() const;

  /// The figure as it stands now.
  const SkeletonPose& Pose();

  /// For the frame loop.
  static void UpdateAll();

 private:
  /// The entry that plays, then those that wait.
  using Track = std::vector<std::shared_ptr<TrackEntry>>;

  void OnActive() override;
  void OnInactive() override;

  Track& TrackAt(int track);
  void Advance(int track, double seconds);
  void Play(int track, TrackEntry& entry, double until);

  std::shared_ptr<const SkeletonData> data_;
  const SkeletonData::Skin* skin_ = nullptr;
  std::vector<Track> tracks_;
  SkeletonPose pose_;
};

}  // namespace platform
