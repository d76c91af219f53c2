/*
 * Creates the picture and tracks what is left to paint by taking parts out of colouringParts,
 * while defParts keeps the full groups for comparison. Painting and restoring both go through
 * TakeFromGroup, but only painting announces the part, the finished colour and the finished
 * picture. The shared instance is set in OnWake, whereas currentPuzzle exists from OnFirstFrame
 * on, and StartGame is called once it is ready. The handlers for parts rely on that order and use
 * currentPuzzle without a check.
 */
#include "game/painting/puzzle_controller.h"

#include "game/core/app_loader.h"
#include "game/core/audio_controller.h"
#include "game/core/hub.h"
#include "game/core/scene_sounds.h"

namespace Tintaro {
namespace {

constexpr float kTutorialFanfareVolume = 0.5f;

struct Current {
  Ref<PuzzleController> controller;
};

std::size_t CountParts(const Puzzle::Groups& groups) {
  std::size_t count = 0;
  for (const ColouringPartMassive& group : groups) count += group.parts.size();
  return count;
}

// Has to run before a part leaves its group, because the copies give the total that
// ColouringProgress divides by and the parts that PaintingWriter looks up by name.
void RememberFullGroups(Puzzle& puzzle) {
  for (const ColouringPartMassive& group : puzzle.colouringParts) {
    ColouringPartMassive& copy = puzzle.defParts.emplace_back(group.colors);
    copy.isCompleteColor = group.isCompleteColor;
    copy.parts = group.parts;
  }
}

}  // namespace

Ref<PuzzleController> PuzzleController::instance() { return Static<Current>::Get().controller; }

const GlobalSettings& PuzzleController::globalSettings() const { return AppLoader::globalSettings(); }

bool PuzzleController::IsSelected(const ColorList& colours) const {
  return currentColor && ColorEquals::EqualsRGB(colours, *currentColor);
}

float PuzzleController::ColouringProgress() const {
  // Starts at 1 and falls to 0: with groups of 4 and 6 parts, 3 of them painted, 7 / 10 gives 0.7.
  // Without the cast this would be a whole-number division.
  return static_cast<float>(CountParts(currentPuzzle->colouringParts)) / CountParts(currentPuzzle->defParts);
}

bool PuzzleController::CheckForComplete() const {
  // A picture without groups has no unfinished one either, so the first test keeps it from
  // counting as complete.
  return !currentPuzzle->colouringParts.empty() && !currentPuzzle->FirstUnfinishedGroup();
}

void PuzzleController::OnWake() {
  if (!instance()) Static<Current>::Get().controller = this;
}

void PuzzleController::OnActive() {
  Tintaro::OnStart() += {this, &PuzzleController::InitGame};
  Tintaro::OnStopUsingBooster() += {this, &PuzzleController::StopUseBooster};
  Tintaro::OnChangeColouringPart() += {this, &PuzzleController::ChangeColor};
  Tintaro::OnPaint() += {this, &PuzzleController::PaintPart};
  Tintaro::OnLoadedPart() += {this, &PuzzleController::LoadPart};
}

void PuzzleController::OnFirstFrame() {
  if (!AppLoader::Asset()) return;
  m_IsTutorialScene = !AppLoader::IsGameScene();
  currentColor = std::make_shared<ColorList>();
  currentPuzzle = AppLoader::Asset()->Instantiate(m_ParentCanvas).Get<Puzzle>();
  currentPuzzle->Start();
  RememberFullGroups(*currentPuzzle);
  // Comes last, since listeners such as InitGame use currentPuzzle at once.
  Tintaro::StartGame(AppLoader::CurrentIdPuzzle());
}

void PuzzleController::OnInactive() {
  Tintaro::OnStart() -= {this, &PuzzleController::InitGame};
  Tintaro::OnStopUsingBooster() -= {this, &PuzzleController::StopUseBooster};
  Tintaro::OnChangeColouringPart() -= {this, &PuzzleController::ChangeColor};
  Tintaro::OnPaint() -= {this, &PuzzleController::PaintPart};
  Tintaro::OnLoadedPart() -= {this, &PuzzleController::LoadPart};
}

void PuzzleController::InitGame(int id) {
  currentPuzzle->Init(id);
  AudioController::Release(StreamGroup::MUSIC);
  PlayGameMusic();
}

void PuzzleController::PaintPart(PuzzlePart& part) {
  if (const ColouringPartMassive* group = TakeFromGroup(part)) {
    // Announced after the part has left its group, so a listener that asks for the progress sees
    // it counted.
    Tintaro::Painted(part);
    if (group->isCompleteColor) CompleteColor(*group, *part.colorsOfPart);
  }
  if (!CheckForComplete()) return;
  AudioController::PlaySound(globalSettings().completePaintingSound, StreamGroup::FX,
                             m_IsTutorialScene ? kTutorialFanfareVolume : 1);
  Tintaro::Complete(currentPuzzle->index);
}

void PuzzleController::LoadPart(PuzzlePart& part) {
  if (TakeFromGroup(part)) part.LoadPaint();
}

void PuzzleController::StopUseBooster(Boosters booster) {
  if (booster == Boosters::Bucket || !currentPuzzle) return;
  if (ColouringPartMassive* group = currentPuzzle->FirstUnfinishedGroup())
    Tintaro::ChangeColouringPart(*group);
}

ColouringPartMassive* PuzzleController::TakeFromGroup(PuzzlePart& part) {
  ColouringPartMassive* group = currentPuzzle->FindGroup(*part.colorsOfPart);
  if (!group) return nullptr;
  // A part that has left before changes nothing here, and its group is still returned. Restoring a
  // finished picture relies on this, as it announces the recorded parts twice.
  std::erase(group->parts, Ref(part));
  if (group->parts.empty()) group->isCompleteColor = true;
  return group;
}

void PuzzleController::CompleteColor(const ColouringPartMassive& group, const ColorList& colours) {
  Tintaro::CompleteColor(colours);
  AudioController::PlayUnlessPlaying(globalSettings().completeColorSound);
  if (m_IsTutorialScene) return;  // the tutorial has the player pick each colour
  if (ColouringPartMassive* next = NextUnfinishedGroup(group)) Tintaro::ChangeColouringPart(*next);
}

// Looks through the later groups first, then back from the finished one. If group 2 of 0 to 4 was
// just finished and 3 is done too, the result is 4; with 4 done as well, 1 is tried before 0.
ColouringPartMassive* PuzzleController::NextUnfinishedGroup(const ColouringPartMassive& finished) {
  Puzzle::Groups& groups = currentPuzzle->colouringParts;
  const int place = currentPuzzle->IndexOf(finished);
  for (int later = place + 1; later < std::ssize(groups); ++later) {
    if (!groups[later].isCompleteColor) return &groups[later];
  }
  for (int earlier = place - 1; earlier >= 0; --earlier) {
    if (!groups[earlier].isCompleteColor) return &groups[earlier];
  }
  return nullptr;
}

}  // namespace Tintaro
