/*
 * Plays a set of child timelines on one shared clock. The `Sequence` handle forwards each addition
 * to a `SequenceTimeline`, which keeps its children sorted by start and grows `seconds_` to cover
 * them. `Show` then compares the wanted time with `shown_` and either advances the children in
 * order or rewinds them in reverse.
 */
#include <algorithm>

#include "platform/motion/timeline.h"
#include "platform/motion/tween.h"

namespace platform::tween {
namespace {

class SequenceTimeline final : public Timeline {
 public:
  explicit SequenceTimeline(const Object& target) : Timeline(target.lifeline(), 0) {
    params.ease = Ease::Linear;
  }

  void Append(std::shared_ptr<Timeline> child) {
    // Set before `Join` extends `seconds_`, so later joins share this child's start. At 2 seconds,
    // a child with a delay of 0.5 that lasts 1 runs from 2.5 to 3.5, and one joined to it counts
    // its own delay from 2.
    last_appended_at_ = seconds_;
    Join(std::move(child));
  }

  void Join(std::shared_ptr<Timeline> child) { Insert(last_appended_at_, std::move(child)); }

  void Insert(float at, std::shared_ptr<Timeline> child) {
    if (!child || !child->independent() || child.get() == this) return;
    at += child->params.delay;
    const auto end = static_cast<float>(at + child->Nest());
    seconds_ = std::max(seconds_, end);
    // The upper bound puts a child after those with the same start, so ties play in the order they
    // were added.
    items_.insert(std::ranges::upper_bound(items_, at, {}, &Item::start), {at, end, std::move(child)});
  }

  void AppendInterval(float seconds) {
    last_appended_at_ = seconds_;
    seconds_ += seconds;
  }

  void TellPaused() override {
    Timeline::TellPaused();
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].child->under_way()) items_[i].child->TellPaused();
    }
  }

 private:
  struct Item {
    float start;
    float end;
    std::shared_ptr<Timeline> child;
  };

  float Begin() override { return seconds_; }
  void Wrap() override { ShowEarlier(0); }

  void Show(float progress, const Pass* pass) override {
    const float time = Clamp01(progress) * seconds_;
    // Without a pass the children are rewound, even to a later time.
    if (pass && time >= shown_) {
      ShowLater(time, *pass);
    } else {
      ShowEarlier(time);
    }
  }

  void ShowLater(float time, const Pass& pass) {
    shown_ = time;
    for (std::size_t i = 0; i < items_.size() && items_[i].start <= time && pass.current() && alive(); ++i) {
      // The copy keeps the child alive during the call, even if `items_` changes meanwhile.
      const Item item = items_[i];
      // Rounding must not leave a child unfinished when the next one reads where to start from.
      const float overshoot = time >= item.end ? 1 : 0;
      item.child->Advance(time - item.start + overshoot, pass);
    }
  }

  /// The last first, so that a value which several children change ends up as the earliest found it.
  void ShowEarlier(float time) {
    for (std::size_t i = items_.size(); i-- > 0;) {
      // A child that starts after `time` gets a negative time: -1 if it starts at 2 and `time` is
      // 1. `shown_` must keep its old value until the loop ends, as it tells which children had
      // started.
      if (items_[i].start <= shown_) items_[i].child->Rewind(time - items_[i].start);
    }
    shown_ = time;
  }

  std::vector<Item> items_;  // by their start
  float last_appended_at_ = 0;
  float shown_ = 0;
};

// The cast is unchecked and relies on `NewSequence` putting a `SequenceTimeline` behind the
// handle.
SequenceTimeline& AsSequence(Timeline& timeline) { return static_cast<SequenceTimeline&>(timeline); }

}  // namespace

Sequence NewSequence(const Object& target) {
  return Sequence(Timeline::Launch(std::make_shared<SequenceTimeline>(target)));
}

Sequence Sequence::Append(const Handle& tween) const {
  if (const auto own = timeline()) AsSequence(*own).Append(tween.timeline());
  return *this;
}

Sequence Sequence::Join(const Handle& tween) const {
  if (const auto own = timeline()) AsSequence(*own).Join(tween.timeline());
  return *this;
}

Sequence Sequence::Insert(float at_seconds, const Handle& tween) const {
  if (const auto own = timeline()) AsSequence(*own).Insert(at_seconds, tween.timeline());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto own = timeline()) AsSequence(*own).AppendInterval(seconds);
  return *this;
}

Sequence Sequence::AppendCallback(Action<> action) const {
  // Checked first, so that no delayed call is created without a sequence to take it in.
  return active() ? Append(DelayedCall(0, std::move(action))) : *this;
}

}  // namespace platform::tween
