#pragma once

#include "framework/runtime/agent_object.h"

namespace Klemo {

/// Runs queued actions once, on the main thread, at its next frame. Any thread may queue them, which makes
/// this the way for a callback from outside to reach the game.
class NextFrameCall final : public AgentObject<NextFrameCall> {
 public:
  static void Add(Action<> action);
  /// Does nothing if an equal action is waiting.
  static void AddOneTimeCall(Action<> action);
  /// Whether an equal action is waiting. Those of the current run no longer count.
  static bool Contains(const Action<>& action);

  /// However often it is called in a frame, the preferences are saved once.
  static void SavePrefs();

  /// Only the main thread can create the service, so it calls this before it asks another for an answer.
  static void EnsureService();

 private:
  static void Enqueue(Action<> action, bool only_once);

  void OnAgentWake() override;
  void OnFrame() override;
  void OnDestroyed() override;

  std::vector<Action<>> buffer_;
};

}  // namespace Klemo
