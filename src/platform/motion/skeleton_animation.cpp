/*
 * Advances the animation tracks of every active skeleton and turns the result into a pose.
 * `UpdateAll` feeds the frame's seconds to `Advance`, which hands over from one entry to the next
 * and has `Play` move the time and raise events. `Pose` only reads those times, so it can be
 * called at any point between updates. Handlers may change tracks while they run, so the code
 * looks the current entry up again after each one.
 */
#include "platform/motion/skeleton_animation.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/roster.h"
#include "platform/core/static.h"
#include "platform/core/time.h"

namespace platform {
namespace {

struct ActiveSkeletons : Roster<SkeletonAnimation> {};

/// When the loop that the entry is in began.
double LoopStart(const TrackEntry& entry) {
  if (!entry.loop() || entry.duration() <= 0) return 0;
  const double start = std::floor(entry.time / entry.duration()) * entry.duration();
  return start + entry.duration() <= entry.time ? start + entry.duration() : start;  // against rounding
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::string_view path)
    : data_(SkeletonData::Load(path)), pose_(*data_) {}

TrackEntry& SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  // An unknown name throws here, before the track is touched.
  const auto entry = std::make_shared<TrackEntry>(data_->GetAnimation(name), loop);
  TrackAt(track) = {entry};
  return *entry;
}

TrackEntry& SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  Track& entries = TrackAt(track);
  const auto entry = std::make_shared<TrackEntry>(data_->GetAnimation(name), loop);
  if (!entries.empty()) {
    TrackEntry& last = *entries.back();
    // A loop of 2 seconds at time 5 with a delay of 0.5 hands over at max(5, 4 + 2) + 0.5 = 6.5.
    // An entry long finished counts from its present time instead. On an empty track the delay is
    // not used.
    last.ends_at_ = std::max(last.time, LoopStart(last) + last.duration()) + delay;
  }
  return *entries.emplace_back(entry);
}

void SkeletonAnimation::SetSkin(std::string_view name) {
  const auto skin = data_->skins.find(name);
  if (skin == data_->skins.end())
    throw std::invalid_argument(fmt::format("The skeleton has no skin \"{}\"", name));
  skin_ = &skin->second;
}

Ref<TrackEntry> SkeletonAnimation::current(int track) const {
  if (track < 0 || track >= std::ssize(tracks_) || tracks_[track].empty()) return nullptr;
  return tracks_[track].front().get();
}

std::string SkeletonAnimation::animation_name() const { return current() ? current()->name() : ""; }

const SkeletonPose& SkeletonAnimation::Pose() {
  pose_.Reset();
  // Tracks are applied in ascending order, which is what lets a higher one override a lower one.
  for (const Track& track : tracks_) {
    if (track.empty()) continue;
    const TrackEntry& entry = *track.front();
    pose_.Apply(entry.animation_, static_cast<float>(entry.time - LoopStart(entry)));
  }
  pose_.Resolve(skin_);
  return pose_;
}

void SkeletonAnimation::UpdateAll() {
  Static<ActiveSkeletons>::Get().ForEach([](SkeletonAnimation& skeleton) {
    const float seconds =
        skeleton.time_scale * (skeleton.unscaled_time ? Time::unscaled_delta() : Time::delta());
    for (int track = 0; track < std::ssize(skeleton.tracks_); ++track) skeleton.Advance(track, seconds);
  });
}

void SkeletonAnimation::OnActive() { Static<ActiveSkeletons>::Get().Add(*this); }

void SkeletonAnimation::OnInactive() { Static<ActiveSkeletons>::Get().Remove(*this); }

SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
  if (track >= std::ssize(tracks_)) tracks_.resize(track + 1);
  // `at` makes a negative track throw, since the resize above does not cover it.
  return tracks_.at(track);
}

void SkeletonAnimation::Advance(int track, double seconds) {
  while (seconds > 0 && !tracks_[track].empty()) {
    const std::shared_ptr<TrackEntry> entry = tracks_[track].front();  // a handler may replace it
    const double wanted = entry->time + seconds;
    const bool hands_over = tracks_[track].size() > 1 && wanted >= entry->ends_at_;
    // The time past the handover goes to the next entry: from 1.9 with 0.3 seconds and a handover
    // at 2, this one plays to 2 and the next gets 0.2.
    const double until = hands_over ? std::max(entry->time, entry->ends_at_) : wanted;
    Play(track, *entry, until);
    if (!hands_over || current(track).get() != entry.get()) return;
    tracks_[track].erase(tracks_[track].begin());
    seconds = wanted - until;
  }
}

void SkeletonAnimation::Play(int track, TrackEntry& entry, double until) {
  const auto still_playing = [&] { return current(track).get() == &entry; };
  while (entry.time < until && still_playing()) {
    const double start = LoopStart(entry);
    const double end = start + entry.duration();
    const double from = entry.time;
    // A finished entry that does not loop, or one without duration, just lets its time run on and
    // raises nothing.
    if (from >= end) {
      entry.time = until;
      return;
    }

    const double to = entry.time = std::min(until, end);
    for (const SkeletonData::Cue& event : entry.animation_.events) {
      const double at = start + event.time;
      // An event exactly at `to` waits for the next step, so it is not raised twice. At the loop's
      // end there is no next step within the loop, so it is raised now.
      if (at >= from && (at < to || to == end) && still_playing()) {
        Guarded("an animation's event", [&] { on_event(event.name); });
      }
    }
    if (to < end || !still_playing()) return;
    Guarded("the end of an animation", [&] {
      entry.on_complete(entry);
      on_complete(entry);
    });
  }
}

}  // namespace platform
