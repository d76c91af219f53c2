/*
 * Starts the menu's music and, unless the tutorial is pending, collects the gallery's tiles,
 * orders them and restores the challenge. The order lives in `m_PuzzleButtons`, with `positions_`
 * as its reverse index, and Swap changes both together. DefaultSorting splits the list into runs
 * of started, unstarted and completed tiles, GenerateRatings moves popular ones to the front of
 * their runs, and SetSiblingIndexes carries the result over to the scene. CollectTiles has to come
 * first, because sorting and the challenge both work on what it fills.
 */
#include "menu/main_menu_loader.h"

#include <unordered_set>

#include "ads/ads_manager.h"
#include "audio/audio_toggle.h"
#include "game/core/app_loader.h"
#include "game/core/audio_controller.h"
#include "game/records/main_analytic.h"
#include "menu/gallery/menu_tutorial.h"
#include "menu/gallery/puzzle_buttons_manager.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/ports/preferences.h"

namespace Tintaro {
namespace {

/// With the painting scene's name and an index, the key of a picture that is not started.
constexpr char kRememberedPrefix[] = "Rate";
constexpr int kRememberedPictures = 3;

void PlayMusic() {
  // Only the unmuting depends on the player's choice. The track is started either way.
  if (!Audio::AudioToggle::PlayerSilencedMusic())
    AudioController::MuteStreams(StreamGroup::MUSIC, false, false);
  AudioController::PlaySound(AppLoader::globalSettings().mainMenuMusic, StreamGroup::MUSIC, 1, true);
}

}  // namespace

void MainMenuLoader::OnActive() {
  AdsManager::OnRewardedComplete() += {this, &MainMenuLoader::RewardComplete};
  AdsManager::OnRewardedClosed() += {this, &MainMenuLoader::RewardFailed};
}

void MainMenuLoader::OnInactive() {
  // The same receiver and method pairs as in OnActive, so that each activation's subscriptions are
  // taken back.
  AdsManager::OnRewardedComplete() -= {this, &MainMenuLoader::RewardComplete};
  AdsManager::OnRewardedClosed() -= {this, &MainMenuLoader::RewardFailed};
  AudioController::Release(StreamGroup::MUSIC);
}

void MainMenuLoader::Init() {
  PlayMusic();
  // With the tutorial pending no tiles are collected, so `gameButtons` stays empty and no
  // challenge is restored or made.
  if (MenuTutorial::IsPending()) {
    for (const auto& tile : m_ChallengeButtons) tile->SetLock(true);
    return;
  }
  CollectTiles();
  DefaultSorting();
  RetireTutorial();
  RestoreChallenge();
}

void MainMenuLoader::CollectTiles() {
  gameButtons.clear();
  m_PuzzleButtons.clear();
  for (const auto& tile : PuzzleButtonsManager::instance()->puzzleButtons()) {
    // The first tile with a name wins. A second one joins neither container, so it is not sorted,
    // and SetSiblingIndexes places it among the gallery's other children.
    if (gameButtons.emplace(tile->puzzle_name(), tile).second) {
      m_PuzzleButtons.push_back(tile);
    } else {
      Log::Error("The gallery has two tiles for {}", tile->puzzle_name());
    }
  }
}

void MainMenuLoader::RetireTutorial() {
  const int state = Preferences::GetInt(MenuTutorial::kKey);
  if (state == MenuTutorial::kTilePressed)
    Preferences::SetInt(MenuTutorial::kKey, MenuTutorial::kMenuSeenSince);
  if (state > 0) m_TutorialButton->SetActive(false);
}

void MainMenuLoader::DefaultSorting() {
  positions_.clear();
  for (std::size_t i = 0; i < m_PuzzleButtons.size(); ++i) positions_[m_PuzzleButtons[i].get()] = i;

  std::size_t next = 0;
  const auto gather = [&](bool in_progress) {
    PuzzleButtons group;
    for (std::size_t i = next; i < m_PuzzleButtons.size(); ++i) {
      // Copied, not referenced, because Swap puts another tile into this element.
      const Ref<PuzzleButton> tile = m_PuzzleButtons[i];
      if (tile->isInComplete || tile->isInProgress != in_progress) continue;
      // Moves the tile to the end of the runs built so far. With P started, N unstarted and C
      // completed, N1 P1 C1 P2 becomes P1 P2 C1 N1 after the first pass and P1 P2 N1 C1 after the
      // second.
      Swap(*tile, *m_PuzzleButtons[next++]);
      group.push_back(tile);
    }
    return group;
  };
  m_InProgressButtons = gather(true);
  m_NotStartedButtons = gather(false);
  // Both passes skip completed tiles, so these are what is left behind the two runs.
  m_CompletedButtons.assign(m_PuzzleButtons.begin() + next, m_PuzzleButtons.end());

  m_InProgressText->text = std::to_string(m_InProgressButtons.size());
  GenerateRatings(Preferences::GetString(MainAnalytic::kPopularityKey));
}

void MainMenuLoader::GenerateRatings(std::string_view text) {
  std::vector<std::string> lines = Split(text, '\n');
  if (!lines.empty()) lines.pop_back();  // every name ends in a line feed

  PuzzleButtons in_progress, not_started, completed;
  std::unordered_set<const PuzzleButton*> ranked;
  for (const std::string& line : lines) {
    const auto found = gameButtons.find(std::string(Trim(line)));
    // Skips names without a tile, and repeats. A tile ranked twice would be swapped out of its
    // earned place again in BringForward.
    if (found == gameButtons.end() || !ranked.insert(found->second.get()).second) continue;
    const Ref<PuzzleButton>& tile = found->second;
    (tile->isInComplete ? completed : tile->isInProgress ? in_progress : not_started).push_back(tile);
  }
  BringForward(m_InProgressButtons, in_progress);
  BringForward(m_NotStartedButtons, not_started);
  BringForward(m_CompletedButtons, completed);

  GenerateNonProgres();
  SetSiblingIndexes();
}

// Each ranked tile must belong to `group`, which keeps the swaps inside its run. For a run A B C D
// with D and A ranked, the steps are D B C A and then D A C B: unranked tiles may change their
// order.
void MainMenuLoader::BringForward(PuzzleButtons& group, const PuzzleButtons& ranked) {
  if (group.empty()) return;
  const auto first = m_PuzzleButtons.begin() + positions_.at(group.front().get());
  for (std::size_t k = 0; k < ranked.size(); ++k) Swap(*first[k], *ranked[k]);
  // The swaps changed only the full list, so the group is copied back from it.
  std::copy_n(first, group.size(), group.begin());
}

// Both tiles must be in `positions_`, as `at` throws otherwise. Swapping a tile with itself
// changes nothing.
void MainMenuLoader::Swap(const PuzzleButton& first, const PuzzleButton& second) {
  std::size_t& a = positions_.at(&first);
  std::size_t& b = positions_.at(&second);
  std::swap(m_PuzzleButtons[a], m_PuzzleButtons[b]);
  std::swap(a, b);
}

// Runs after the ratings are applied, so popular unstarted pictures are the first to be
// remembered.
void MainMenuLoader::GenerateNonProgres() {
  const std::string prefix = kRememberedPrefix + NameOf(AppLoader::globalSettings().gameSceneName);
  for (int i = 0; i < kRememberedPictures && i < std::ssize(m_NotStartedButtons); ++i) {
    Preferences::SetInt(prefix + std::to_string(i), m_NotStartedButtons[i]->idPuzzleOnScene);
  }
}

void MainMenuLoader::SetSiblingIndexes() {
  // The tiles take the even places, and whatever else the gallery holds the odd ones between them.
  Node& gallery = *m_TutorialButton->parent();
  std::unordered_map<const Node*, int> places = {{m_TutorialButton.get(), 0}};
  // Tiles get 2, 4, 6 and so on, behind the tutorial button at 0. With three tiles and two other
  // children, the others get 1 and 3, and the last two tiles follow each other at 4 and 6.
  for (int k = 0; k < std::ssize(m_PuzzleButtons); ++k) places[&m_PuzzleButtons[k]->node()] = 2 + 2 * k;
  int odd = 1;
  for (const Node& child : gallery.children()) {
    // Fails for a child that already has a place, so only the other children use up odd numbers.
    if (places.emplace(&child, odd).second) odd += 2;
  }
  gallery.SortChildren([&places](const Node& child) { return places.at(&child); });
}

}  // namespace Tintaro
