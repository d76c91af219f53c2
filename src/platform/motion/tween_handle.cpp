/*
 * Passes the calls on a handle to its timeline, which it holds only weakly. Each goes through
 * `timeline()`, so a handle whose timeline is gone does nothing and reports a duration of 0.
 */
#include "platform/motion/tween_handle.h"

#include "platform/motion/timeline.h"

namespace platform::tween {

bool Handle::active() const { return timeline() != nullptr; }

bool Handle::playing() const {
  const auto own = timeline();
  return own && !own->paused();
}

float Handle::duration() const {
  const auto own = timeline();
  return own ? own->seconds() : 0;
}

void Handle::Play() const {
  if (const auto own = timeline()) own->Play();
}

void Handle::Pause() const {
  if (const auto own = timeline()) own->Pause();
}

void Handle::Restart() const {
  if (const auto own = timeline()) own->Restart();
}

void Handle::Complete() const {
  if (const auto own = timeline()) own->Complete();
}

void Handle::Kill(bool complete) const {
  const auto own = timeline();  // the completion may replace or destroy this very handle
  if (!own) return;
  if (complete) own->Complete();
  // Needed even after `Complete`, which leaves an endless timeline running, as well as one that
  // its `on_complete` restarted.
  own->Kill();
}

std::shared_ptr<Timeline> Handle::timeline() const {
  auto own = timeline_.lock();
  return own && own->alive() ? own : nullptr;
}

Params* Handle::params() const {
  const auto own = timeline();
  return own ? &own->params : nullptr;
}

}  // namespace platform::tween
