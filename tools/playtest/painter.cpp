#include "playtest/painter.h"

#include "game/hud/color_button.h"
#include "game/painting/point_controller.h"
#include "game/painting/puzzle_controller.h"
#include "game/picture/puzzle_part.h"
#include "platform/graphics/camera.h"
#include "platform/ports/window.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/event_system.h"

namespace playtest {
namespace {

using namespace Tintaro;

constexpr int kMostMoves = 8;
constexpr int kMostTries = 2;
constexpr int kMostRounds = 2;
/// Long enough to count as a swipe and not as a tap.
constexpr float kShortestSwipe = 60;
// In seconds.
constexpr float kSettle = 0.5f;
constexpr float kChoiceShows = 1.5f;
constexpr float kLampWorks = 2;

Puzzle& OpenPicture() {
  const Ref<PuzzleController> controller = PuzzleController::instance();
  if (!controller || !controller->currentPuzzle) throw Failure("No picture is open");
  return *controller->currentPuzzle;
}

bool IsChosen(const ColouringPartMassive& group) {
  return PuzzleController::instance()->currentColor == group.colors;
}

ColouringPartMassive* ChosenGroup() {
  for (ColouringPartMassive& group : OpenPicture().colouringParts) {
    if (IsChosen(group) && !group.parts.empty()) return &group;
  }
  return nullptr;
}

Ref<ColorButton> ButtonOf(const ColouringPartMassive& group) {
  for (const Ref<ColorButton>& button : SceneManager::FindComponents<ColorButton>()) {
    if (button->ColouringPart.get() == &group) return button;
  }
  return nullptr;
}

/// Whether a touch there reaches the picture and not the interface.
bool OnPicture(Vec2 point) {
  return Rect{{}, Screen::size()}.Contains(point) && !EventSystem::Raycast(point);
}

Vec2 PlaceOf(const PuzzlePart& part) { return Camera::main()->WorldToScreen(part.text->node().position()); }

/// A shift at least long enough for a swipe.
Vec2 SwipeOf(Vec2 shift) {
  if (glm::length(shift) >= kShortestSwipe) return shift;
  return glm::length(shift) > 0 ? glm::normalize(shift) * kShortestSwipe : Vec2(kShortestSwipe, 0);
}

Vec2 OnScreen(Vec2 point) { return glm::clamp(point, Vec2(1), Vec2(Screen::size()) - 1.0f); }

}  // namespace

void Painter::Paint(int most) {
  // A button may ignore a tap while it waits for its turn, so a second round of taps may succeed.
  for (int painted = 0, rounds = 0; (most < 0 || painted < most) && PartsLeft() > 0;) {
    if (PaintChosen()) {
      ++painted;
      rounds = 0;
    } else if (ChooseAnother() || UseLamp()) {
      rounds = 0;
    } else if (++rounds == kMostRounds) {
      throw Failure(fmt::format("No tap paints any of the {} parts left", PartsLeft()));
    }
  }
}

ColouringPartMassive* Painter::ChooseAColour() {
  for (ColouringPartMassive& group : OpenPicture().colouringParts) {
    if (!group.parts.empty() && (IsChosen(group) || Choose(group))) return &group;
  }
  return nullptr;
}

void Painter::AwaitFinish() {
  phone_.Await("the finish panel", [] { return bool(Phone::Look("SafeArea/Finish")); });
}

int Painter::PartsLeft() {
  int count = 0;
  for (const ColouringPartMassive& group : OpenPicture().colouringParts) count += std::ssize(group.parts);
  return count;
}

bool Painter::PaintChosen() {
  for (int attempt = 0; attempt < kMostTries; ++attempt) {
    ColouringPartMassive* group = ChosenGroup();
    if (!group) return false;
    const int before = PartsLeft();
    phone_.Tap(BringIntoReach(*group->parts.front()));
    phone_.Wait(2 * PointController::TapDelay);
    if (PartsLeft() < before) return true;
    phone_.Wait(kSettle);  // an opening animation may still hold the picture
  }
  return false;
}

bool Painter::ChooseAnother() {
  for (ColouringPartMassive& group : OpenPicture().colouringParts) {
    if (!group.parts.empty() && !IsChosen(group) && Choose(group)) return true;
  }
  return false;
}

bool Painter::Choose(ColouringPartMassive& group) {
  const Ref<ColorButton> button = ButtonOf(group);
  if (!button || !BringIntoReach(button->node())) return false;
  phone_.TapOn(button->node());
  return phone_.RunUntil([&group] { return IsChosen(group); }, kChoiceShows);
}

bool Painter::UseLamp() {
  const Ref<Node> lamp = Phone::Look("Boosters/Lamp");
  if (lamp_used_ || !lamp || !Phone::CanTap(*lamp)) return false;
  lamp_used_ = true;
  phone_.TapOn(*lamp);
  phone_.Wait(kLampWorks);
  return true;
}

Vec2 Painter::BringIntoReach(PuzzlePart& part) {
  for (int move = 0; move < kMostMoves; ++move) {
    const Vec2 place = PlaceOf(part);
    if (OnPicture(place)) return place;
    // A finger put down in the middle drags the part towards it.
    const Vec2 middle = Phone::Middle();
    phone_.Drag(middle, OnScreen(middle + SwipeOf(middle - place)));
    phone_.Wait(kSettle);
  }
  throw Failure(fmt::format("Part \"{}\" stays out of reach", part.nameOfPart));
}

bool Painter::BringIntoReach(Node& button) {
  for (int move = 0; move < kMostMoves; ++move) {
    if (Phone::CanTap(button)) return true;
    // Swipe the strip from its middle, along itself, towards where the button would be in reach.
    const Vec2 place = Phone::CentreOf(button);
    const Vec2 from(Phone::Middle().x, place.y);
    phone_.Drag(from, OnScreen(from + SwipeOf({from.x - place.x, 0})));
    phone_.Wait(kSettle);
  }
  return false;
}

}  // namespace playtest
