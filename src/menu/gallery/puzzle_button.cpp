/*
 * Runs a picture's tile from its saved record to the press that opens it. A gallery tile sets
 * itself up on waking: it computes its grade, reads its progress and leaves the thumbnail and the
 * dressing for later, when the manager asks for them. A challenge tile waits for
 * InitChallangeButton instead. While active, a tile listens for a grade being opened and unlocks
 * itself if the grade is its own.
 */
#include "menu/gallery/puzzle_button.h"

#include "game/core/app_loader.h"
#include "game/painting/json_part_data.h"
#include "game/records/save_challenge.h"
#include "menu/gallery/click_sound.h"
#include "menu/gallery/colouring_main_menu.h"
#include "menu/open_stars.h"
#include "platform/ports/preference_counts.h"
#include "platform/ports/preferences.h"

namespace Tintaro {
namespace {

using OpenStars = ColouringOpenStarsModule::ColouringOpenStarsModule;

// The regions from which a picture of the summer event has two and three stars.
constexpr int kEventTwoStars = 23;
constexpr int kEventThreeStars = 31;

std::string PaintingScene() { return NameOf(AppLoader::globalSettings().gameSceneName); }

// A count larger than the list shows what the list has, so it may be called before any stars have
// been made.
void ShowFirst(const std::vector<Ref<Node>>& nodes, int count) {
  for (int i = 0; i < count && i < std::ssize(nodes); ++i) nodes[i]->SetActive(true);
}

}  // namespace

// Both limits are inclusive. With 23 and 31, a picture of 22 regions gets 1, those of 23 to 30 get
// 2, and one of 31 gets 3.
int GradeOf(int layer_count, int two_stars_from, int three_stars_from) {
  if (layer_count < two_stars_from) return 1;
  return layer_count >= three_stars_from ? 3 : 2;
}

void PuzzleButton::OnWake() {
  // A challenge tile gets its id later, so its record cannot be looked up yet.
  if (!isChellangeButton) Init();
}

void PuzzleButton::OnActive() { OpenStars::onPuzzleOpen() += OpenHandler(); }
void PuzzleButton::OnInactive() { OpenStars::onPuzzleOpen() -= OpenHandler(); }

Action<int> PuzzleButton::OpenHandler() {
  // PuzzleOpen is overloaded, and the cast picks the version that takes a grade.
  return {this, static_cast<void (PuzzleButton::*)(int)>(&PuzzleButton::PuzzleOpen)};
}

std::string PuzzleButton::puzzle_name() const { return PictureName(PaintingScene(), idPuzzleOnScene); }

void PuzzleButton::Init() {
  m_Grade = CalculateGrade(filter);
  AppLoader::SetPuzzleGrade(idPuzzleOnScene, m_Grade);
  ColouringMainMenu::InitButton(puzzle_name(), *this);
  // Most of a long gallery is never seen, and a thumbnail costs more than the rest of the tile.
  if (!ShowRecord(/*with_thumbnail=*/false)) LoadDefaultSprite();
  ShowStars();
}

void PuzzleButton::Dress() {
  if (!dress) return;
  // The function is taken out before it runs, so the tile already counts as dressed during the
  // call and cannot be dressed twice.
  std::exchange(dress, nullptr)(*this);
  // The stars may have been made just now, after Init had tried to show them.
  ShowStars();
}

void PuzzleButton::ShowStars() {
  if (isChellangeButton) return;
  ShowFirst(rewardBackGrounds, m_Grade);
  if (isInComplete) ShowFirst(rewardIcons, m_Grade);
}

void PuzzleButton::InitChallangeButton() {
  // ShowRecord leaves both flags alone when there is no record, so a tile given a new id would
  // otherwise keep the state of its last picture.
  isInProgress = isInComplete = false;
  if (!ShowRecord(/*with_thumbnail=*/true)) LoadDefaultSprite();
}

int PuzzleButton::CalculateGrade(FilterImage category) const {
  const int layers = deParserBase.layer_count;
  if (category == FilterImage::SummerEvent) return GradeOf(layers, kEventTwoStars, kEventThreeStars);
  const GlobalSettings& settings = AppLoader::globalSettings();
  return GradeOf(layers, settings.twoStarFragments, settings.threeStarFragments);
}

void PuzzleButton::LoadFromJson() { ShowRecord(/*with_thumbnail=*/true); }

bool PuzzleButton::ShowRecord(bool with_thumbnail) {
  const auto record = JsonPartData::Peek(JsonPartData::Key(idPuzzleOnScene, PaintingScene()));
  if (!record) return false;
  isInProgress = true;
  thumbnail_due_ = !with_thumbnail;
  if (with_thumbnail) ShowThumbnail(*record);
  isInComplete = record->isComplete;
  return true;
}

void PuzzleButton::ShowThumbnail() {
  // The mark is cleared even if no record is found, so the manager does not come back to this tile
  // in later passes.
  if (!std::exchange(thumbnail_due_, false)) return;
  if (const auto record = JsonPartData::Peek(JsonPartData::Key(idPuzzleOnScene, PaintingScene())))
    ShowThumbnail(*record);
}

void PuzzleButton::ShowThumbnail(const JsonPartData& record) {
  if (auto thumbnail = record.Thumbnail()) imageButton->override_sprite = std::move(thumbnail);
}

void PuzzleButton::LoadDefaultSprite() {
  const auto& database = AppLoader::globalSettings().spritesDatabase;
  if (database && idPuzzleOnScene >= 0 && idPuzzleOnScene < std::ssize(database->sprites)) {
    imageButton->override_sprite = database->sprites[idPuzzleOnScene];
  }
}

void PuzzleButton::Click() {
  // The first-run lock swallows the press, while the grade's lock below passes it on to the menu.
  if (_lock) return;
  if (m_IsLock && !isChellangeButton) return ColouringMainMenu::ClickLockPuzzle();
  PlayMenuClick();
  // The count grows only when LoadLevel reports success.
  if (AppLoader::LoadLevel(PaintingScene(), idPuzzleOnScene, true))
    Preferences::AddToCount(kOpenedCountKey, 1);
}

void PuzzleButton::PuzzleOpen(int grade) {
  if (isChellangeButton || grade != m_Grade) return;
  if (closeButtonImage) {
    closeButtonImage->SetActive(false);
    Destroy(closeButtonImage);
  }
  m_IsLock = false;
}

}  // namespace Tintaro
