#pragma once

#include <optional>
#include <string>

#include "game/boosters/boosters.h"
#include "platform/scene/component.h"

namespace Tintaro {

class PuzzlePart;

/// What has been done in one picture, over all visits.
struct SaveAnalytiс {
  // The values of `prcnt`.
  static constexpr int kUnstarted = 0;
  static constexpr int kStarted = 1;
  static constexpr int kFinished = 100;

  static std::string Key(int id, const std::string& scene);
  /// Nothing if there is no record. One that does not parse is logged, and counts as none.
  static std::optional<SaveAnalytiс> Load(const std::string& key);
  void Save(const std::string& key) const;

  std::string nameOfPuzzle;
  int pic_lamp = 0;
  int pic_bomb = 0;
  int pic_brush = 0;
  int pic_bucket = 0;
  /// Seconds of game time.
  int pic_time = 0;
  /// Adverts watched for a lamp.
  int pic_rewarder = 0;
  int prcnt = kUnstarted;
  /// The picture's grade, once it is finished.
  int pic_medal = 0;
  int paintParts = 0;
};

/// Keeps the record of the picture that is being painted, reports it at the start and at the end, and marks
/// the picture as finished for the challenge.
class AnalyticGame final : public Component {
 private:
  void OnActive() override;
  void OnInactive() override;
  void OnDestroyed() override { Save(); }

  void Init(int id);
  void UsedBooster(Boosters kind);
  void RewardClick(int);
  void PaintedPart(PuzzlePart&);
  void CompleteGame(int) { Send(); }
  void Restart();

  void Save();
  void Send();

  /// Nothing until the picture has started.
  std::optional<SaveAnalytiс> m_SaveAnalytic;
  std::string m_NameScene;
  int m_Id = 0;
  /// The whole seconds of this scene that `pic_time` already holds.
  int seconds_counted_ = 0;
};

}  // namespace Tintaro
