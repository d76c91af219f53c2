/*
 * Drives tweens and sequences from a shared list of running timelines. `Update` and `LateUpdate`
 * tick those that asked for that phase; `Tick` takes off the delay and `Advance` shows the loops
 * that are due, then makes the callbacks. Each move carries a `Pass` with the epoch it began in,
 * and `Restart`, `Complete` and `Kill` raise the epoch, so a move whose callback made such a call
 * stops there. Timelines that are dead or nested stay in the list until the end of `LateUpdate`.
 */
#include "platform/motion/timeline.h"

#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/motion/tween.h"

namespace platform::tween {
namespace {

/// Frame times are rounded, so sixty sixtieths may fall short of a second by this much.
constexpr double kSlackSeconds = 1e-5;

struct Running {
  std::vector<std::shared_ptr<Timeline>> timelines;
};

/// Visits the independent timelines that existed when the walk began.
template <class Visit>
void ForEachRunning(Visit visit) {
  const Running* running = Static<Running>::Find();
  if (!running) return;
  // Goes by index up to a fixed count and holds its own pointer, since a visit may launch
  // timelines and make the vector move its elements.
  for (std::size_t i = 0, count = running->timelines.size(); i < count; ++i) {
    const std::shared_ptr<Timeline> timeline = running->timelines[i];
    if (timeline->independent()) visit(timeline);
  }
}

void TickAll(bool late) {
  ForEachRunning([late](const std::shared_ptr<Timeline>& timeline) {
    if (timeline->params.late != late || timeline->paused()) return;
    const float delta = timeline->params.unscaled ? Time::unscaled_delta() : Time::delta();
    if (!Guarded("a tween", [&] { timeline->Tick(delta); })) timeline->Kill();
  });
}

}  // namespace

std::weak_ptr<Timeline> Timeline::Launch(std::shared_ptr<Timeline> timeline) {
  return Static<Running>::Get().timelines.emplace_back(std::move(timeline));
}

void Timeline::Tick(float delta) {
  if (delta <= 0) return;
  clock_ += delta;
  if (clock_ + kSlackSeconds < params.delay) return;
  // With a delay of 0.5, a clock of 0.75 advances to 0.25. The slack may let the clock through
  // just short of the delay, hence the lower limit of 0.
  Advance(std::max(0.0, clock_ - params.delay), {*this, epoch_, true});
  if (finished_) Kill();
}

void Timeline::Pause() {
  if (!std::exchange(paused_, true)) TellPaused();
}

void Timeline::TellPaused() { Guarded("a tween's callback", params.on_pause); }

void Timeline::Restart() {
  if (nested_) return;
  ++epoch_;
  clock_ = 0;
  paused_ = false;
  Rewind(0);
}

void Timeline::Complete() {
  if (endless() || finished_ || nested_) return;
  Prepare();
  // The raised epoch stops a pass that is already under way, and the new one runs without
  // callbacks, so `on_complete` is called by hand below. If that restarts the timeline, the epoch
  // differs again and the kill is left out.
  const Pass pass{*this, ++epoch_, false};
  Advance(total_seconds(), pass);
  if (pass.current()) Guarded("a tween's callback", params.on_complete);
  if (pass.current()) Kill();
}

void Timeline::Kill() {
  killed_ = true;
  ++epoch_;
}

double Timeline::Nest() {
  nested_ = true;
  if (endless()) params.loops = 1;
  // The length depends on the distance, so the starting values are read now rather than when the
  // tween's turn comes.
  if (params.speed_based) Prepare();
  return total_seconds();
}

void Timeline::Advance(double to, const Pass& pass) {
  if (finished_ || !alive()) return;
  if (!std::exchange(started_, true) && !Call(params.on_start, pass)) return;
  Prepare();

  const int loops_due = LoopsDoneAt(to);
  const int loops_ended = loops_due - loops_done_;
  const bool finishes = !endless() && loops_due == loop_count();
  elapsed_ = to;
  // Each loop that ended is shown at its end, even if one frame spans several. With 0.5 seconds a
  // loop and 3 loops, going to 1.2 shows the ends of loops 0 and 1, then loop 2 at 0.2.
  while (loops_done_ < loops_due) {
    ShowLoop(loops_done_, seconds_, &pass);
    if (!pass.current()) return;
    if (++loops_done_ < loop_count() && params.loop_type == LoopType::Restart) Wrap();
  }
  if (!finishes) ShowLoop(loops_done_, to - double{seconds_} * loops_done_, &pass);

  if (!pass.current() || !Call(params.on_update, pass)) return;
  for (int i = 0; i < loops_ended; ++i) {
    if (!Call(params.on_step_complete, pass)) return;
  }
  // Set before the callback, so that a `Restart` from within `on_complete` can clear it and `Tick`
  // won't kill the timeline afterwards.
  finished_ = finishes;
  if (finishes) Call(params.on_complete, pass);
}

void Timeline::Rewind(double to) {
  if (!prepared_ || !alive() || (finished_ && to > 0 && to >= total_seconds())) return;
  finished_ = false;
  elapsed_ = std::max(0.0, to);
  loops_done_ = to > 0 ? std::min(LoopsDoneAt(to), loop_count() - 1) : 0;
  ShowLoop(loops_done_, elapsed_ - double{seconds_} * loops_done_, nullptr);
}

void Timeline::Prepare() {
  if (std::exchange(prepared_, true)) return;
  const float distance = Begin();
  // `seconds_` turns from a speed into a time: 10 units at 4 per second take 2.5 seconds. Doing
  // this twice would spoil it, hence the flag above.
  if (params.speed_based) seconds_ = seconds_ > 0 ? distance / seconds_ : 0;
}

int Timeline::loop_count() const {
  return endless() ? std::numeric_limits<int>::max() : std::max(1, params.loops);
}

int Timeline::LoopsDoneAt(double time) const {
  // Without a length, an endless timeline does one loop per pass, and any other does all its loops
  // at once.
  if (seconds_ <= 0) return endless() ? loops_done_ + 1 : loop_count();
  return static_cast<int>(std::min<double>((time + kSlackSeconds) / seconds_, loop_count()));
}

void Timeline::ShowLoop(int loop, double time, const Pass* pass) {
  // A loop without length shows its end on the way forward and its start on a rewind.
  const float instant = pass ? 1 : 0;
  float t = seconds_ > 0 ? Clamp01(static_cast<float>(time / seconds_)) : instant;
  if (IsBackwards(loop)) t = 1 - t;
  const AnimationCurve& curve = params.curve;
  const float progress =
      curve.keys.empty() ? Evaluate(params.ease, t) : curve.Evaluate(t * curve.keys.back().time);
  Show(progress, IsBackwards(loop) ? nullptr : pass);
}

bool Timeline::Call(const Action<>& callback, const Pass& pass) {
  if (pass.with_callbacks) Guarded("a tween's callback", callback);
  return pass.current() && alive();
}

std::vector<Handle> PauseAll() {
  std::vector<Handle> paused;
  ForEachRunning([&paused](const std::shared_ptr<Timeline>& timeline) {
    if (timeline->paused()) return;
    paused.emplace_back(timeline);
    timeline->Pause();
  });
  return paused;
}

int ActiveCount() {
  int count = 0;
  ForEachRunning([&count](const std::shared_ptr<Timeline>&) { ++count; });
  return count;
}

void Update() { TickAll(false); }

void LateUpdate() {
  TickAll(true);
  // Removal waits until the walk is over, because it shifts the indices that `ForEachRunning` goes
  // by.
  std::erase_if(Static<Running>::Get().timelines,
                [](const auto& timeline) { return !timeline->independent(); });
}

}  // namespace platform::tween
