#pragma once

namespace host {

/// How the local services behave. They look at it whenever they are asked, on the main thread.
struct ServiceConditions {
  enum class Dependencies { Available, Missing, CheckFails };

  void FailAll() {
    dependencies = Dependencies::CheckFails;
    fetch_fails = referrer_fails = attribution_fails = notifications_fail = true;
  }

  /// Answers come from a thread of their own, instead of at the start of the next frame. Read at launch.
  bool threaded = false;
  /// The game was opened by a tap on its pending notification.
  bool from_reminder = false;

  Dependencies dependencies = Dependencies::Available;
  bool fetch_fails = false;
  bool referrer_fails = false;
  bool attribution_fails = false;
  bool notifications_fail = false;
};

}  // namespace host
