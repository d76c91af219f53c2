/*
 * Converts the challenge record to and from a JSON preference, and gives access to its three
 * pictures by slot number. Loading goes through LoadRecord, which calls the conversion below.
 */
#include "game/records/save_challenge.h"

#include <algorithm>

#include "game/records/stored_record.h"

namespace Tintaro {

// The keys must match those in Save. The reward is limited after reading, so a stored -5 becomes 0
// and a stored 20 stays 20.
static void from_json(const Json& json, SaveChallenge& record) {
  ReadField(json, "nameFirstPuzzle", record.nameFirstPuzzle);
  ReadField(json, "nameSecondPuzzle", record.nameSecondPuzzle);
  ReadField(json, "nameThirdPuzzle", record.nameThirdPuzzle);
  ReadField(json, "task1", record.task1);
  ReadField(json, "task2", record.task2);
  ReadField(json, "task3", record.task3);
  ReadField(json, "currentReward", record.currentReward);
  record.currentReward = std::max(record.currentReward, 0);  // a reward takes no lamps away
}

std::optional<SaveChallenge> SaveChallenge::Load() { return LoadRecord<SaveChallenge>(kKey); }

void SaveChallenge::Save() const {
  Preferences::SetString(kKey, WriteJson({{"nameFirstPuzzle", nameFirstPuzzle},
                                          {"nameSecondPuzzle", nameSecondPuzzle},
                                          {"nameThirdPuzzle", nameThirdPuzzle},
                                          {"task1", task1},
                                          {"task2", task2},
                                          {"task3", task3},
                                          {"currentReward", currentReward}}));
}

// Slots 1 and 2 are matched, and any other number gives the third picture. The reference points
// into this record and must not outlive it.
const std::string& SaveChallenge::name(int slot) const {
  return slot == 1 ? nameFirstPuzzle : slot == 2 ? nameSecondPuzzle : nameThirdPuzzle;
}

int SaveChallenge::task(int slot) const { return slot == 1 ? task1 : slot == 2 ? task2 : task3; }

}  // namespace Tintaro
