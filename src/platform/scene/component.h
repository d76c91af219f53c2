#pragma once

#include <vector>

#include "platform/core/action.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace platform {

class Node;

/// A piece of behaviour on a node. It is active while it is enabled and its node is active in the hierarchy.
/// What a callback throws is logged, and the frame goes on.
class Component : public Object {
 public:
  Node& node() const { return *node_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool active() const { return active_; }

  /// Runs the first step at once. The routine stops when the node is switched off or the component is
  /// destroyed, but not when the component is merely disabled. On an inactive node this logs an error.
  RoutineHandle StartRoutine(Routine routine);
  /// These two stop only routines that this component started.
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutine(const Routine& routine);
  void StopAllRoutines();

  /// Calls `action` after `seconds` of game time, active or not, unless the component is destroyed first.
  void Invoke(Action<> action, float seconds);
  void CancelInvokes();

 private:
  friend class Node;
  friend class LifeCycle;

  /// Once, when the node first becomes active, enabled or not. Whatever becomes active together wakes
  /// before any of it hears `OnActive`.
  virtual void OnWake() {}
  virtual void OnActive() {}
  /// Once, before the first frame in which the component is active.
  virtual void OnFirstFrame() {}
  virtual void OnFixedStep();
  virtual void OnFrame();
  virtual void OnLateFrame();
  virtual void OnInactive() {}
  /// Only if it has woken. Its node and neighbours still exist.
  virtual void OnDestroyed() {}

  // These reach every woken component of an active node.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  Node* node_ = nullptr;
  std::vector<RoutineHandle> routines_;
  int stop_alls_ = 0;  // so that a routine that stops them all in its first step stops too
  bool enabled_ = true;
  bool awake_ = false;
  bool active_ = false;
  bool had_first_frame_ = false;
  bool retired_ = false;
};

}  // namespace platform
