/*
 * Keeps a record of how each picture is played and reports it when the picture starts. `Init`
 * loads or creates the record, and the hub's events then update it; each handler saves at once, so
 * the stored copy follows the play. Until `Init` has run there is no record, and the other
 * handlers return without doing anything.
 */
#include "game/records/analytic_game.h"

#include "framework/runtime/utils.h"
#include "framework/services/analytics_manager.h"
#include "game/core/app_loader.h"
#include "game/core/hub.h"
#include "game/painting/json_part_data.h"
#include "game/painting/puzzle_controller.h"
#include "game/records/save_challenge.h"
#include "game/records/stored_record.h"
#include "platform/core/saturating.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"

namespace Tintaro {

// The keys must match those written by `Save` below, or a stored value would not find its way
// back.
static void from_json(const Json& json, SaveAnalytiс& record) {
  ReadField(json, "nameOfPuzzle", record.nameOfPuzzle);
  ReadField(json, "pic_lamp", record.pic_lamp);
  ReadField(json, "pic_bomb", record.pic_bomb);
  ReadField(json, "pic_brush", record.pic_brush);
  ReadField(json, "pic_bucket", record.pic_bucket);
  ReadField(json, "pic_time", record.pic_time);
  ReadField(json, "pic_rewarder", record.pic_rewarder);
  ReadField(json, "prcnt", record.prcnt);
  ReadField(json, "pic_medal", record.pic_medal);
  ReadField(json, "paintParts", record.paintParts);
}

// Builds on the key of the picture's painting data, so the suffix keeps the two records apart.
std::string SaveAnalytiс::Key(int id, const std::string& scene) {
  return JsonPartData::Key(id, scene) + "_Analytic";
}

std::optional<SaveAnalytiс> SaveAnalytiс::Load(const std::string& key) {
  return LoadRecord<SaveAnalytiс>(key);
}

void SaveAnalytiс::Save(const std::string& key) const {
  Preferences::SetString(key, WriteJson({{"nameOfPuzzle", nameOfPuzzle},
                                         {"pic_lamp", pic_lamp},
                                         {"pic_bomb", pic_bomb},
                                         {"pic_brush", pic_brush},
                                         {"pic_bucket", pic_bucket},
                                         {"pic_time", pic_time},
                                         {"pic_rewarder", pic_rewarder},
                                         {"prcnt", prcnt},
                                         {"pic_medal", pic_medal},
                                         {"paintParts", paintParts}}));
}

void AnalyticGame::OnActive() {
  Tintaro::OnStart() += {this, &AnalyticGame::Init};
  Tintaro::OnUsedBooster() += {this, &AnalyticGame::UsedBooster};
  Tintaro::OnRewardedComplete() += {this, &AnalyticGame::RewardClick};
  Tintaro::OnPainted() += {this, &AnalyticGame::PaintedPart};
  Tintaro::OnComplete() += {this, &AnalyticGame::CompleteGame};
  Tintaro::OnRestartPuzzle() += {this, &AnalyticGame::Restart};
}

// Mirrors `OnActive`: a handler added there needs its removal here, or the hub would go on calling
// an inactive component.
void AnalyticGame::OnInactive() {
  Tintaro::OnStart() -= {this, &AnalyticGame::Init};
  Tintaro::OnUsedBooster() -= {this, &AnalyticGame::UsedBooster};
  Tintaro::OnRewardedComplete() -= {this, &AnalyticGame::RewardClick};
  Tintaro::OnPainted() -= {this, &AnalyticGame::PaintedPart};
  Tintaro::OnComplete() -= {this, &AnalyticGame::CompleteGame};
  Tintaro::OnRestartPuzzle() -= {this, &AnalyticGame::Restart};
}

void AnalyticGame::Init(int id) {
  // The id and the scene name are set before anything else because `Save`, which `Send` calls,
  // builds its keys from them.
  m_Id = id;
  m_NameScene = node().scene().name();
  // A picture with no stored record starts a new one that carries only its name. `Send` saves it
  // straight away, so it exists in the preferences from the first start.
  m_SaveAnalytic = SaveAnalytiс::Load(SaveAnalytiс::Key(id, m_NameScene))
                       .value_or(SaveAnalytiс{.nameOfPuzzle = PictureName(m_NameScene, id)});
  Send();
}

void AnalyticGame::UsedBooster(Boosters kind) {
  if (!m_SaveAnalytic) return;
  if (kind == Boosters::Bucket) Increment(m_SaveAnalytic->pic_bucket);
  if (kind == Boosters::Brush) Increment(m_SaveAnalytic->pic_brush);
  if (kind == Boosters::Bomb) Increment(m_SaveAnalytic->pic_bomb);
  if (kind == Boosters::Lamp) Increment(m_SaveAnalytic->pic_lamp);
  // Saving also brings the play time up to date, even for a booster that none of the lines above
  // counts.
  Save();
}

void AnalyticGame::RewardClick(int) {
  if (!m_SaveAnalytic) return;
  Increment(m_SaveAnalytic->pic_rewarder);
  Save();
}

void AnalyticGame::PaintedPart(PuzzlePart&) {
  if (!m_SaveAnalytic) return;
  Increment(m_SaveAnalytic->paintParts);
  // Worked out anew after each painted part. Once it says finished, the save below also stores the
  // medal.
  m_SaveAnalytic->prcnt =
      PuzzleController::instance()->CheckForComplete() ? SaveAnalytiс::kFinished : SaveAnalytiс::kStarted;
  Save();
}

void AnalyticGame::Restart() {
  if (!m_SaveAnalytic) return;
  // Only the progress and the medal are reset; the counts of boosters, rewards and painted parts
  // and the time go on adding up. The progress has to change before saving, because `Save` would
  // fill in the medal again for a finished picture.
  m_SaveAnalytic->prcnt = SaveAnalytiс::kUnstarted;
  m_SaveAnalytic->pic_medal = 0;
  Save();
}

void AnalyticGame::Save() {
  if (!m_SaveAnalytic) return;
  // Whole seconds since the scene was loaded. The maximum keeps the difference below from turning
  // negative if the clock reads less than what was already counted.
  const int seconds = std::max(static_cast<int>(Time::since_scene_load()), seconds_counted_);
  // Adds only the time since the last save. With 30 seconds already counted and 45.2 on the clock,
  // it adds 15 and remembers 45, so frequent saves count nothing twice. The sum stops at the limit
  // of its type instead of overflowing.
  m_SaveAnalytic->pic_time =
      SaturatingAdd(m_SaveAnalytic->pic_time, seconds - std::exchange(seconds_counted_, seconds));
  if (m_SaveAnalytic->prcnt == SaveAnalytiс::kFinished) {
    // The grade is read again on each save of a finished picture. It is also stored under a key of
    // its own, made from the picture's name, which `Restart` does not clear.
    m_SaveAnalytic->pic_medal = AppLoader::PuzzleGrades(m_Id);
    Preferences::SetInt(FinishedKey(PictureName(m_NameScene, m_Id)), m_SaveAnalytic->pic_medal);
  }
  m_SaveAnalytic->Save(SaveAnalytiс::Key(m_Id, m_NameScene));
}

void AnalyticGame::Send() {
  if (!m_SaveAnalytic) return;
  // Brings the stored record up to date before it is reported. The play time, the medal and the
  // number of painted parts are stored but not sent.
  Save();
  const SaveAnalytiс& record = *m_SaveAnalytic;
  AnalyticsManager::Log("picture_analytic", {{"user_id", Utils::GetUID()},
                                             {"picture", record.nameOfPuzzle},
                                             {"prcnt", record.prcnt},
                                             {"pic_lamp", record.pic_lamp},
                                             {"pic_bomb", record.pic_bomb},
                                             {"pic_brush", record.pic_brush},
                                             {"pic_bucket", record.pic_bucket},
                                             {"pic_rewarded", record.pic_rewarder}});
}

}  // namespace Tintaro
