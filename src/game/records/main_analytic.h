#pragma once

#include <optional>
#include <string>

#include "game/boosters/boosters.h"
#include "platform/scene/component.h"

namespace Tintaro {

/// What is known of an installation as a whole.
struct SaveMainAnalytic {
  static constexpr char kKey[] = "MainAnalytics";

  /// Nothing if there is no record. One that does not parse is logged, and counts as none.
  static std::optional<SaveMainAnalytic> Load();
  void Save() const;

  // Dates and times, as texts.
  std::string data_install;
  std::string last_start;
  /// The lamps in the inventory.
  int all_lamps = 0;
  // The boosters that adverts have earned.
  int count_rew_lamps = 0;
  int count_rew_bombs = 0;
  int count_rew_buckets = 0;
  int count_rew_brushes = 0;
};

/// Keeps the installation's record and reports it once at each launch. It also fetches the popularity list
/// by which the gallery is sorted. Give it a root node of its own, which it keeps for the rest of the run.
class MainAnalytic final : public Component {
 public:
  /// The preference that holds the popularity list, as it came.
  static constexpr char kPopularityKey[] = "Rate";

 private:
  void OnWake() override;
  void OnActive() override;
  void OnFirstFrame() override;
  void OnInactive() override;

  void RewardComplete(int count);
  void RewardBoosterComplete(Boosters kind);

  void Save();
  void Send() const;

  SaveMainAnalytic m_SaveMainAnalytic;
};

}  // namespace Tintaro
