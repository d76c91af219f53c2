#pragma once

#include <optional>
#include <string>

#include "game/tintaro.h"

namespace Tintaro {

/// The three pictures of the current challenge. The menu draws and keeps it, and the stars read it.
struct SaveChallenge {
  static constexpr char kKey[] = "Challenge";
  /// Slots are numbered from 1.
  static constexpr int kSlots = 3;

  /// Nothing if there is no record. One that does not parse is logged, and counts as none.
  static std::optional<SaveChallenge> Load();
  /// The preference that holds 1 once the slot has received its super-star.
  static std::string SuperStarKey(int slot) { return "IsChallengeShowing" + std::to_string(slot); }

  void Save() const;
  const std::string& name(int slot) const;
  int task(int slot) const;

  // Each is a `PictureName`.
  std::string nameFirstPuzzle;
  std::string nameSecondPuzzle;
  std::string nameThirdPuzzle;
  // The stars of each picture.
  int task1 = 0;
  int task2 = 0;
  int task3 = 0;
  /// In lamps.
  int currentReward = 0;
};

/// What the challenge and the analytics call picture `id` as it is painted in `scene`.
inline std::string PictureName(const std::string& scene, int id) { return scene + std::to_string(id); }
/// The preference that exists once the picture has been finished. It holds the picture's grade, which is 0
/// if the gallery was never opened.
inline std::string FinishedKey(const std::string& picture_name) { return picture_name + "State"; }

}  // namespace Tintaro
