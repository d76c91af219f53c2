/*
 * Plays the paint boosters through as a player would, as a list of named stops that tap, drag and
 * wait on a phone. What a stop did is judged from the outside, by the number of parts left, the
 * counters on the buttons and the nodes in view, and a mismatch throws Failure. The stops must run
 * in order, since they share one painting and lean on what earlier ones left: the bomb goes off in
 * the stop after its drop, and the booster screen opens because the buckets were used up just
 * before.
 */
#include <ranges>

#include "game/core/scenes.h"
#include "game/painting/puzzle_controller.h"
#include "game/picture/puzzle_part.h"
#include "platform/graphics/camera.h"
#include "platform/physics/collider.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "playtest/gallery.h"
#include "playtest/painter.h"
#include "playtest/tour.h"

namespace playtest {
namespace {

using Klemo::Scenes;
using Tintaro::ColouringPartMassive;

// In seconds.
constexpr float kStroke = 1;
constexpr float kBombFlight = 0.6f;
constexpr float kBombGoesOff = 3;
/// Until the buttons take a press again after a booster.
constexpr float kRelease = 1;
/// The character comes about 15 s into a picture, or 25 s while much of it is painted.
constexpr float kLongestWaitForQuillo = 40;
constexpr float kCaughtBoosterEnds = 10;
// Keeps the run-out loop from going on for ever. If each use takes one off, a counter of 12
// reaches 0 after twelve uses and the loop ends, while 13 would still read 1 when `used` is 12,
// and the stop fails.
constexpr int kMostBuckets = 12;
/// Of the screen's width, so that the character is plainly in sight when he is tapped.
constexpr float kQuilloInSight = 0.2f;
/// Of the screen's width: where the brush's stroke begins and ends.
constexpr float kStrokeFrom = 0.15f;
constexpr float kStrokeTo = 0.85f;

const std::string kBoosters = "Top Bar/Boosters/";

/// What the counter on a booster's button says.
std::string CounterOn(const std::string& kind) {
  const Ref<Node> counter = Phone::Look(kBoosters + kind + "/Badge/Count");
  if (!counter) throw Failure("The " + kind + " button shows no counter");
  return counter->Get<Text>()->text;
}

// `before` must be counted before the booster acts. With 40 parts left before, 40 after is a
// failure and 39 is enough, so this tells that something was painted, not how much.
void ExpectPainted(int before, const std::string& what) {
  if (Painter::PartsLeft() >= before) {
    throw Failure(fmt::format("{} painted nothing: {} parts were left before, and are still", what, before));
  }
}

void UseBucket(Phone& phone) {
  // The group is kept across the press, so that the check below looks at the very colour the
  // bucket was given.
  ColouringPartMassive* group = Painter(phone).ChooseAColour();
  if (!group) throw Failure("No colour could be chosen for the bucket");
  const int before = Painter::PartsLeft();
  phone.TapOn(kBoosters + "Bucket");
  phone.Wait(kRelease);
  // A group's `parts` holds those still to be painted, so a full fill leaves it empty.
  if (!group->parts.empty()) throw Failure("The bucket left parts of the chosen colour unpainted");
  ExpectPainted(before, "The bucket");
}

void UseBrush(Phone& phone) {
  const int before = Painter::PartsLeft();
  phone.TapOn(kBoosters + "Brush");
  phone.Wait(kLook);
  const float width = static_cast<float>(Screen::width());
  const float y = Phone::Middle().y;
  // A level stroke at mid-height: on a screen 1080 wide it runs from x = 162 to x = 918.
  phone.Drag({width * kStrokeFrom, y}, {width * kStrokeTo, y}, kStroke);
  phone.Wait(kRelease);
  ExpectPainted(before, "A stroke of the brush across the picture");
}

/// Where the bomb shows before it is moved.
Vec2 BombPlace() {
  const Ref<Node> bomb = Phone::Look("Effects/Bomb");
  if (!bomb) throw Failure("The bomb did not show");
  return Phone::CentreOf(*bomb);
}

/// Where on the screen an unpainted part shows, clear of the interface.
Vec2 APartInSight() {
  for (ColouringPartMassive& group : Tintaro::PuzzleController::instance()->currentPuzzle->colouringParts) {
    for (const Ref<Tintaro::PuzzlePart>& part : group.parts) {
      const Vec2 place = Camera::main()->WorldToScreen(part->text->node().position());
      // A part can lie outside the screen when the picture is zoomed or moved, or behind a button,
      // where the drop would meet the interface instead of the picture. The first part that passes
      // both tests is taken, not the nearest.
      if (Rect{{}, Screen::size()}.Contains(place) && !EventSystem::Raycast(place)) return place;
    }
  }
  throw Failure("No unpainted part is in sight");
}

void DragBomb(Phone& phone) {
  phone.TapOn(kBoosters + "Bomb");
  phone.Wait(0.3f);
  phone.Drag(BombPlace(), APartInSight(), kBombFlight);
}

/// The topmost camera that shows the collider's node, and the screen's place of its middle.
Vec2 WhereIs(Collider& collider) {
  for (const Camera* camera : Camera::all() | std::views::reverse) {
    // A camera that draws into a texture gives places in that texture, not on the screen, so it is
    // passed over.
    if (!camera->target_texture && camera->ShowsLayer(collider.node().layer)) {
      return camera->WorldToScreen(collider.bounds().centre());
    }
  }
  throw Failure("No camera shows " + collider.node().name());
}

// Looked up afresh at each call, so a repeated check follows him as he moves. A missing node
// throws at once, even in the middle of a wait.
Collider& Quillo() {
  const Ref<Node> figure = Phone::Look("Bonus Lane/Bonus");
  if (!figure) throw Failure("Quillo is not in the painting scene");
  return *figure->Get<Collider>();
}

// The margin is on the left only: at a width of 1000, x must lie between 200 and 1000.
bool InSight(Vec2 place) {
  const Vec2 screen(Screen::size());
  return place.x > screen.x * kQuilloInSight && place.x < screen.x && place.y > 0 && place.y < screen.y;
}

/// As the player sees it: the bomb, or the brush's draining ring.
bool BoosterRuns() { return Phone::Look("Effects/Bomb") || Phone::Look("Brush/Brush Time"); }

}  // namespace

std::vector<Stop> Boosters() {
  return {
      {"booster-picture",
       [](Phone& phone) {
         OpenTile(phone, "Tile" + std::to_string(GalleryPictures().at(1)));
         phone.AwaitScene(Scenes::Dorla);
         phone.Wait(kLook);
       }},
      {"bucket", UseBucket},
      {"brush-stroke", UseBrush},
      {"bomb-placed",
       [](Phone& phone) {
         DragBomb(phone);
         phone.Wait(0.2f);
       }},
      {"bomb-gone-off",
       [](Phone& phone) {
         // Counted with the bomb already dropped, so only what it paints from here on tells.
         const int before = Painter::PartsLeft();
         phone.Wait(kBombGoesOff);
         ExpectPainted(before, "The bomb");
       }},
      {"lamp",
       [](Phone& phone) {
         if (!Painter(phone).ChooseAColour()) throw Failure("No colour could be chosen for the lamp");
         const std::string lamps = CounterOn("Lamp");
         phone.TapOn(kBoosters + "Lamp");
         phone.Wait(kLook);
         if (CounterOn("Lamp") == lamps) throw Failure("The lamp showed no part, or cost nothing");
       }},
      {"quillo-hopping",
       [](Phone& phone) {
         phone.Await(
             "Quillo to hop into sight", [] { return InSight(WhereIs(Quillo())); }, kLongestWaitForQuillo);
       }},
      {"quillo-caught",
       [](Phone& phone) {
         // Kept from before the tap, since he moves on and the message must name the place that
         // was touched.
         const Vec2 tapped = WhereIs(Quillo());
         phone.Tap(tapped);
         phone.Wait(0.5f);
         if (InSight(WhereIs(Quillo()))) {
           throw Failure(
               fmt::format("Quillo was tapped at ({:.0f}, {:.0f}) and hopped on", tapped.x, tapped.y));
         }
       }},
      {"quillo-booster-over",
       [](Phone& phone) {
         // Checks that neither booster shows, so a catch that sets off neither passes without a
         // wait.
         phone.Await(
             "the caught booster to end", [] { return !BoosterRuns(); }, kCaughtBoosterEnds);
         phone.Wait(kRelease);
       }},
      {"booster-run-out",
       [](Phone& phone) {
         for (int used = 0; CounterOn("Bucket") != "0"; ++used) {
           if (used == kMostBuckets) throw Failure("The bucket's counter never reached 0");
           UseBucket(phone);
         }
       }},
      {"booster-screen",
       [](Phone& phone) {
         // With the counter at 0, this same button brings up the booster screen instead of
         // painting.
         phone.TapOn(kBoosters + "Bucket");
         phone.Await("the booster screen", [] { return bool(Phone::Look("Booster Screen/SafeArea/Panel")); });
         // The first time, the cards rise before the close button shows.
         phone.Await("its close button", [] { return bool(Phone::Look("SafeArea/Panel/Close")); });
         phone.Wait(kLook);
       }},
      {"booster-advert",
       [](Phone& phone) {
         phone.TapOn("SafeArea/Panel/Bucket");
         phone.Wait(kLook);
       }},
      {"booster-advert-watched",
       [](Phone& phone) {
         phone.WatchAdvert();
         // The count is exact because the buckets had run out: 0 and the one earned make 1.
         if (CounterOn("Bucket") != "1") {
           throw Failure("A watched advert gave " + CounterOn("Bucket") + " buckets, not 1");
         }
       }},
      {"booster-advert-closed-early",
       [](Phone& phone) {
         // The number of bombs at this point is not fixed, so it is compared with itself and not
         // with a set figure.
         const std::string bombs = CounterOn("Bomb");
         phone.TapOn("SafeArea/Panel/Bomb");
         phone.CloseAdvertEarly();
         if (CounterOn("Bomb") != bombs) throw Failure("An advert closed early gave a bomb");
       }},
      {"booster-screen-closed",
       [](Phone& phone) {
         phone.TapOn("SafeArea/Panel/Close");
         phone.Wait(kLook);
         if (Phone::Look("Booster Screen")) throw Failure("The booster screen stays open");
       }},
      {"gallery-after-the-boosters",
       [](Phone& phone) {
         phone.TapOn("Top Bar/Back");
         phone.AwaitScene(Scenes::MainMenu);
         phone.Wait(kLook);
       }},
  };
}

}  // namespace playtest
