// The half of `MainMenuLoader` that runs the challenge.
#include "ads/ads_manager.h"
#include "framework/runtime/random_utils.h"
#include "game/boosters/boosters.h"
#include "game/core/app_loader.h"
#include "game/core/audio_controller.h"
#include "menu/gallery/menu_tutorial.h"
#include "menu/gallery/puzzle_buttons_manager.h"
#include "menu/main_menu_loader.h"
#include "platform/motion/tween.h"
#include "platform/ports/preferences.h"

namespace Tintaro {
namespace {

constexpr int kSlots = SaveChallenge::kSlots;
// Set to 1 as the intro starts rather than when it ends, so an intro that is cut short is not
// played again.
constexpr char kIntroShownKey[] = "IsChallengeVideoPlaying";
constexpr float kIntroSeconds = 1;
constexpr float kSuperStarScales[kSlots] = {1.1f, 1.3f, 1.5f};
constexpr float kRewardStaySeconds = 2;
constexpr float kRewardCloseSeconds = 0.1f;

// The record numbers its slots from 1, and the menu's lists from 0.
const std::string& NameIn(const SaveChallenge& challenge, int slot) { return challenge.name(slot + 1); }

// The presence of the key is what counts, whatever its value, so a picture is made unfinished by
// deleting the key.
bool IsFinished(const SaveChallenge& challenge, int slot) {
  return Preferences::HasKey(FinishedKey(NameIn(challenge, slot)));
}

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
  for (const auto& node : nodes) node->SetActive(active);
}

// Works on a copy of the list, so that neither the erasing nor the shuffle disturbs the gallery's
// own tiles.
PuzzleButtons ShuffledUnstartedTiles() {
  PuzzleButtons tiles = PuzzleButtonsManager::instance()->puzzleButtons();
  std::erase_if(tiles, [](const auto& tile) { return tile->isInProgress || tile->isInComplete; });
  Utils::ShuffleThis(tiles);
  return tiles;
}

/// Brings one tile of each grade to the front, the easiest first. Returns false if a grade has none.
bool LineUpByGrade(PuzzleButtons& tiles) {
  // Needs at least kSlots tiles, because each search begins at an offset of `slot` into the list.
  const GlobalSettings& settings = AppLoader::globalSettings();
  for (int slot = 0; slot < kSlots; ++slot) {
    const auto fits = [&](const Ref<PuzzleButton>& tile) {
      const int layers = tile->deParserBase.layer_count;
      return GradeOf(layers, settings.twoStarFragments, settings.threeStarFragments) == slot + 1;
    };
    // The search starts at `slot` so that tiles placed for lower grades stay put. If the first
    // tile of grade 2 is at index 5, it changes places with index 1, and the search for grade 3
    // goes on from index 2. As the list comes shuffled, the first match is a random pick.
    const auto found = std::find_if(tiles.begin() + slot, tiles.end(), fits);
    if (found == tiles.end()) return false;
    std::swap(tiles[slot], *found);
  }
  return true;
}

}  // namespace

// Relies on `gameButtons` being filled already. One name that the gallery no longer has discards
// the whole record, which also ends the loop, and a new challenge is made in its place.
void MainMenuLoader::RestoreChallenge() {
  m_SaveChallenge = SaveChallenge::Load();
  for (int slot = 0; m_SaveChallenge && slot < kSlots; ++slot) {
    if (!gameButtons.contains(NameIn(*m_SaveChallenge, slot))) m_SaveChallenge.reset();
  }
  m_SaveChallenge ? InitChallenge() : GenerateChallenge();
}

// The old challenge is cleared first, so both early returns leave no record behind, neither in
// memory nor in the preferences.
void MainMenuLoader::GenerateChallenge() {
  ClearChallenge();
  PuzzleButtons candidates = ShuffledUnstartedTiles();
  // This check has to come before LineUpByGrade, which counts on three tiles being there.
  if (candidates.size() < kSlots) return HideChallenge();
  if (!LineUpByGrade(candidates)) {
    HideChallenge();
    return SetAllActive(m_BackGroundsSprite, true);
  }

  // The tasks are numbers of stars. They match the grades that LineUpByGrade has put in this
  // order, and ShowStars lights that many.
  m_SaveChallenge = {.nameFirstPuzzle = candidates[0]->puzzle_name(),
                     .nameSecondPuzzle = candidates[1]->puzzle_name(),
                     .nameThirdPuzzle = candidates[2]->puzzle_name(),
                     .task1 = 1,
                     .task2 = 2,
                     .task3 = 3,
                     .currentReward = kChallengeLamps};
  // A picture that was finished and then restarted has to be finished again.
  for (int slot = 0; slot < kSlots; ++slot) {
    Preferences::DeleteKey(FinishedKey(NameIn(*m_SaveChallenge, slot)));
  }
  // Saved before the intro, so that a restart during the flight finds this same challenge again.
  m_SaveChallenge->Save();

  // InitChallenge hides this button once all three pictures are finished, so a new challenge has
  // to bring it back.
  m_SkipButton->SetActive(true);
  Preferences::GetInt(kIntroShownKey) == 1 ? InitChallenge() : ChallengeVideo();
}

// Undoes what ShowStars did as well as dropping the record. Without the reset of sprite and scale,
// a star of the old challenge would keep its super star look in the next one.
void MainMenuLoader::ClearChallenge() {
  m_SaveChallenge.reset();
  Preferences::DeleteKey(SaveChallenge::kKey);
  m_FillProgressBar->fill_amount = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    for (const auto& star : StarsOf(slot)) {
      star->SetEnabled(false);
      star->sprite = m_DefSprite;
      star->node().SetLocalScale(1);
    }
    Preferences::DeleteKey(SaveChallenge::SuperStarKey(slot + 1));
    m_ChallengeButtons[slot]->challangeCompleteIcon->SetActive(false);
  }
}

void MainMenuLoader::HideChallenge() {
  for (const auto& tile : m_ChallengeButtons) tile->node().SetActive(false);
  SetAllActive(m_Complete, false);
}

void MainMenuLoader::ChallengeVideo() {
  Preferences::SetInt(kIntroShownKey, 1);
  ShowChallengePictures();  // they can be pressed meanwhile
  SetAllActive(m_BackGroundsSprite, false);
  SetAllActive(m_Complete, true);
  // The switches above can shift the layout, and the flight below reads the positions of the
  // stars, so the layout is brought up to date in between.
  Layout::Update();

  const tween::Sequence intro = tween::NewSequence(*this);
  for (int slot = 0; slot < kSlots; ++slot) {
    const Images& stars = StarsOf(slot);
    if (std::ssize(stars) <= slot) continue;  // a menu built without the star that this mark flies to
    // Star `slot` is the last of the `slot + 1` stars that ShowStars lights, so the mark lands
    // where the super star will appear: in slot 2, that is the third star.
    Image& place = *stars[slot];
    place.sprite = m_SuperStarBG;
    place.SetEnabled(true);
    // Within its parent, so that the flight holds while the gallery scrolls.
    Node& mark = *m_Complete[slot];
    // Every flight is inserted at time 0, so the marks fly together and the sequence lasts one
    // flight.
    intro.Insert(0, tween::LocalMove(mark, mark.parent()->ToLocal(place.node().position()), kIntroSeconds));
  }
  // InitChallenge then puts the super stars in place and hides the marks of unfinished pictures,
  // which were on show for the flight alone.
  intro.OnComplete({this, &MainMenuLoader::InitChallenge});
}

void MainMenuLoader::InitChallenge() {
  // The intro calls this after a delay, and by then a newer attempt may have found too few tiles
  // and left no challenge.
  if (!m_SaveChallenge) return;
  ShowChallengePictures();
  for (int slot = 0; slot < kSlots; ++slot) {
    ShowStars(slot);
    const bool finished = IsFinished(*m_SaveChallenge, slot);
    m_ChallengeButtons[slot]->challangeCompleteIcon->SetActive(finished);
    m_Complete[slot]->SetActive(finished);
  }

  const int finished = FinishedSlots();
  // The cast keeps this from being an integer division: two finished pictures fill 2/3 of the bar,
  // not 0.
  m_FillProgressBar->fill_amount = static_cast<float>(finished) / kSlots;
  // Everything below belongs to the reward, and is reached only with all three pictures finished.
  if (finished < kSlots) return SetAllActive(m_BackGroundsSprite, false);
  m_TakeReward->SetActive(true);
  m_SkipButton->SetActive(false);
  m_CurrentRewardText->text = "+" + std::to_string(m_SaveChallenge->currentReward);
  m_CompletePanelRewardText->text = m_CurrentRewardText->text;
}

// Needs a record whose names are all in `gameButtons`, as `at` throws for a missing one.
// RestoreChallenge checks this for a loaded record.
void MainMenuLoader::ShowChallengePictures() {
  for (int slot = 0; slot < kSlots; ++slot) {
    const PuzzleButton& original = *gameButtons.at(NameIn(*m_SaveChallenge, slot));
    PuzzleButton& tile = *m_ChallengeButtons[slot];
    tile.imageButton->override_sprite = original.imageButton->sprite;
    tile.idPuzzleOnScene = original.idPuzzleOnScene;
    tile.InitChallangeButton();
  }
}

void MainMenuLoader::ShowStars(int slot) {
  const Images& stars = StarsOf(slot);
  if (stars.empty()) return;  // a menu built without this slot's stars
  // Keeps the count within the stars that exist: with three stars, a task of 0 lights one and a
  // task of 5 lights three. The empty list has to be ruled out first, since std::clamp needs a
  // lower bound no greater than the upper.
  const int count = std::clamp<int>(m_SaveChallenge->task(slot + 1), 1, std::ssize(stars));
  for (int i = 0; i < count; ++i) stars.at(i)->SetEnabled(true);
  stars.at(count - 1)->sprite = m_SuperStar;
  stars.at(count - 1)->node().SetLocalScale(kSuperStarScales[slot]);
}

// Without a record FinishedSlots gives 0, so the record is there once the check has passed. A
// second press pays nothing, because GenerateChallenge has by then deleted the finished keys or
// left no record.
void MainMenuLoader::TakeReward() {
  if (FinishedSlots() < kSlots) return;
  // The lamps and the new challenge are written in one frame, so no kill can part them.
  BoostersUtil::IncreaseBooster(Boosters::Lamp, m_SaveChallenge->currentReward);
  PlayRewardEffect();
  // Comes after the payment, because it clears the record that holds the amount.
  GenerateChallenge();
  m_TakeReward->SetActive(false);
}

// The panel stays for 2 seconds, gets its closing trigger, and is switched off 0.1 seconds later.
void MainMenuLoader::PlayRewardEffect() {
  Animator& panel = *m_CompleteChallengePanel;
  panel.node().SetActive(true);
  panel.SetTrigger("Stay");
  AudioController::PlaySound(AppLoader::globalSettings().giftTakeRewardSound, StreamGroup::FX);

  const Action<> hide = {&panel, [&panel] { panel.node().SetActive(false); }};
  // `hide` is captured by value because it is a local of this method, which has long returned when
  // the closing step runs.
  const Action<> close = {&panel, [&panel, hide] {
                            panel.SetTrigger("Close");
                            tween::DelayedCall(kRewardCloseSeconds, hide).SetUnscaled();
                          }};
  tween::DelayedCall(kRewardStaySeconds, close);
}

void MainMenuLoader::ShowReward() {
  if (MenuTutorial::IsPending() || !AdsManager::CanAskForRewarded()) return;
  // The completion event is shared by all rewarded adverts. This flag marks the next one as asked
  // for here, and is set before the advert can report back.
  m_IsThisReward = true;
  AdsManager::ShowRewardedVideoAd();
}

void MainMenuLoader::RewardComplete() {
  // Reads and clears the flag in one step, so an advert asked for elsewhere changes nothing and a
  // repeated event makes no second challenge.
  if (std::exchange(m_IsThisReward, false)) GenerateChallenge();
}

const MainMenuLoader::Images& MainMenuLoader::StarsOf(int slot) const {
  // The array is a temporary, but it holds pointers to members, so the returned reference outlives
  // it. `at` throws for a slot outside 0 to 2.
  return *std::array{&m_RewardFirst, &m_RewardSecond, &m_RewardThird}.at(slot);
}

int MainMenuLoader::FinishedSlots() const {
  int finished = 0;
  for (int slot = 0; m_SaveChallenge && slot < kSlots; ++slot) finished += IsFinished(*m_SaveChallenge, slot);
  return finished;
}

}  // namespace Tintaro
