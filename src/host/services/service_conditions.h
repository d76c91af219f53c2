#pragma once

#include <cstdint>
#include <optional>

namespace host {

/// How the local services behave. They look at it whenever they are asked, on the main thread.
struct ServiceConditions {
  enum class Dependencies { Available, Missing, CheckFails };
  struct Download {
    std::int64_t total_bytes = 0;
    std::int64_t loaded_bytes = 0;
  };

  void FailAll() {
    dependencies = Dependencies::CheckFails;
    fetch_fails = referrer_fails = attribution_fails = notifications_fail = true;
    review_fails = update_check_fails = true;
  }

  /// Answers come from a thread of their own, instead of at the start of the next frame. Read at launch.
  bool threaded = false;
  /// The game was opened by a tap on its pending notification.
  bool from_reminder = false;
  /// The store has a newer version, whose download gets this far.
  std::optional<Download> update = std::nullopt;

  Dependencies dependencies = Dependencies::Available;
  bool fetch_fails = false;
  bool referrer_fails = false;
  bool attribution_fails = false;
  bool notifications_fail = false;
  bool review_fails = false;
  bool update_check_fails = false;
};

}  // namespace host
