/*
 * Counts the boosters earned from adverts over an installation's life, keeps the counts as one
 * JSON record, and reports them once per launch. The first component to wake becomes the keeper
 * and outlives its scene; later ones remove themselves. On the first frame it starts the
 * popularity download, then loads the record or creates it, and only then sends the report. From
 * then on the reward events change the record in memory, and each counted reward is written out at
 * once.
 */
#include "game/records/main_analytic.h"

#include "framework/runtime/utils.h"
#include "framework/services/analytics_manager.h"
#include "game/core/app_loader.h"
#include "game/core/hub.h"
#include "game/records/stored_record.h"
#include "platform/core/saturating.h"
#include "platform/ports/device.h"
#include "platform/ports/http.h"
#include "platform/ports/preference_counts.h"
#include "platform/scene/node.h"

namespace Tintaro {
namespace {

/// What the record reports before the inventory has been read for the first time.
constexpr int kLampsWithoutAnEntry = 3;

// Shared by all instances, so that a second one can tell on waking that a keeper exists.
struct Keeper {
  Ref<MainAnalytic> instance;
};

// Takes the address by value because the routine outlives the call that started it, and a
// reference could dangle after the first yield. An empty address means that nothing is requested.
Routine FetchPopularity(std::string address) {
  if (address.empty()) co_return;
  const auto request = HttpRequest::Get(address);
  while (!request->done()) co_yield NextFrame();
  // Only a success overwrites the preference, so after a failed request the list of an earlier
  // launch stays in use.
  if (request->result() == HttpResult::Success) {
    Preferences::SetString(MainAnalytic::kPopularityKey, request->body());
  } else {
    Log::Warning("The popularity list was not fetched: {}", request->error());
  }
}

}  // namespace

// LoadRecord reaches this through the JSON library's lookup by argument type, so it has to stay in
// the record's namespace. The keys must match those in Save, or a count would not survive a
// restart.
static void from_json(const Json& json, SaveMainAnalytic& record) {
  ReadField(json, "data_install", record.data_install);
  ReadField(json, "last_start", record.last_start);
  ReadField(json, "all_lamps", record.all_lamps);
  ReadField(json, "count_rew_lamps", record.count_rew_lamps);
  ReadField(json, "count_rew_bombs", record.count_rew_bombs);
  ReadField(json, "count_rew_buckets", record.count_rew_buckets);
  ReadField(json, "count_rew_brushes", record.count_rew_brushes);
}

std::optional<SaveMainAnalytic> SaveMainAnalytic::Load() { return LoadRecord<SaveMainAnalytic>(kKey); }

void SaveMainAnalytic::Save() const {
  Preferences::SetString(kKey, WriteJson({{"data_install", data_install},
                                          {"last_start", last_start},
                                          {"all_lamps", all_lamps},
                                          {"count_rew_lamps", count_rew_lamps},
                                          {"count_rew_bombs", count_rew_bombs},
                                          {"count_rew_buckets", count_rew_buckets},
                                          {"count_rew_brushes", count_rew_brushes}}));
}

void MainAnalytic::OnWake() {
  Ref<MainAnalytic>& instance = Static<Keeper>::Get().instance;
  if (instance) {  // its scene was opened again, and a second keeper would report the launch twice
    SetEnabled(false);
    return Destroy(Ref<Component>(this));
  }
  instance = this;
  node().MakePersistent();
}

void MainAnalytic::OnActive() {
  Tintaro::OnRewardedComplete() += {this, &MainAnalytic::RewardComplete};
  Tintaro::OnBoosterRewardComplete() += {this, &MainAnalytic::RewardBoosterComplete};
}

void MainAnalytic::OnFirstFrame() {
  StartRoutine(FetchPopularity(AppLoader::globalSettings().rateURL));
  // A stored record is reported as it was loaded, so last_start is then the time of the last save
  // in an earlier run. Without a record, the install date is set first and Save fills in the rest
  // before the report.
  if (std::optional<SaveMainAnalytic> stored = SaveMainAnalytic::Load()) {
    m_SaveMainAnalytic = std::move(*stored);
  } else {
    m_SaveMainAnalytic.data_install = Device::Now().ToString();
    Save();
  }
  Send();
}

// Undoes exactly what OnActive subscribed, so that switching the component off and on doesn't
// count a reward twice.
void MainAnalytic::OnInactive() {
  Tintaro::OnRewardedComplete() -= {this, &MainAnalytic::RewardComplete};
  Tintaro::OnBoosterRewardComplete() -= {this, &MainAnalytic::RewardBoosterComplete};
}

void MainAnalytic::RewardComplete(int count) {
  // Adds the whole amount, so 5 stored and 3 earned give 8. At the limit of int the count stays
  // there instead of overflowing.
  m_SaveMainAnalytic.count_rew_lamps = SaturatingAdd(m_SaveMainAnalytic.count_rew_lamps, count);
  Save();
}

void MainAnalytic::RewardBoosterComplete(Boosters kind) {
  // Nothing was earned, and returning here also keeps last_start from moving.
  if (kind == Boosters::None) return;
  if (kind == Boosters::Bucket) Increment(m_SaveMainAnalytic.count_rew_buckets);
  if (kind == Boosters::Brush) Increment(m_SaveMainAnalytic.count_rew_brushes);
  if (kind == Boosters::Bomb) Increment(m_SaveMainAnalytic.count_rew_bombs);
  if (kind == Boosters::Lamp) Increment(m_SaveMainAnalytic.count_rew_lamps);
  Save();
}

// Refreshes the two fields that no event maintains before writing: the lamp count comes from the
// inventory's own preference, and last_start becomes the time of this save.
void MainAnalytic::Save() {
  m_SaveMainAnalytic.all_lamps =
      Preferences::GetCount(BoostersUtil::GetBoosterPrefName(Boosters::Lamp), kLampsWithoutAnEntry);
  m_SaveMainAnalytic.last_start = Device::Now().ToString();
  m_SaveMainAnalytic.Save();
}

void MainAnalytic::Send() const {
  const SaveMainAnalytic& record = m_SaveMainAnalytic;
  AnalyticsManager::Log("main_analytic", {{"user_id", Utils::GetUID()},
                                          {"data_install", record.data_install},
                                          {"last_start", record.last_start},
                                          {"all_lamps", record.all_lamps},
                                          {"count_rew_lamps", record.count_rew_lamps},
                                          {"count_rew_bombs", record.count_rew_bombs},
                                          {"count_rew_brushes", record.count_rew_brushes},
                                          {"count_rew_buckets", record.count_rew_buckets}});
}

}  // namespace Tintaro
