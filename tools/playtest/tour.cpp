/*
 * Plays the game through a fixed series of stops and takes a screenshot after each. Each leg is a
 * function that returns its stops, and `Tour` plays them all on one phone. State carries over from
 * stop to stop: each begins on the screen where the last one ended, so a stop that is moved, added
 * or removed affects those after it. A stop fails by throwing, which ends the tour.
 */
#include "playtest/tour.h"

#include <filesystem>
#include <memory>

#include "game/core/scene_loader.h"
#include "game/core/scenes.h"
#include "integrations/rate_me/panel_scripts.h"
#include "integrations/rate_me/rate_me_module.h"
#include "platform/core/files.h"
#include "platform/core/time.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "playtest/commands.h"
#include "playtest/contrast.h"
#include "playtest/gallery.h"
#include "playtest/painter.h"
#include "playtest/tour_tester.h"

namespace playtest {
namespace {

using Klemo::Scenes;

constexpr int kPartsOfAStart = 12;
/// Of the tutorial, after the first three.
constexpr int kPartsBeforeTheLamp = 2;
/// For what plays out at length, such as a replay or a gift, in seconds.
constexpr float kLongest = 60;
// In pixels between the two fingers. At 400 apart around the middle of the default screen, 720
// wide, they stand at 160 and 560, still on the screen.
constexpr float kFingersApart = 200;
constexpr float kFingersSpread = 400;
constexpr float kRateMeEntrance = 2;
/// From the moment the super-star reaches its slot until it has grown to its size there, in seconds.
constexpr float kSuperStarLanding = 0.6f;

/// A stop that taps the node at `path` and looks at what follows.
std::function<void(Phone&)> Tapping(std::string path) {
  // The closure owns the path, as it is called long after this function has returned. `TapOn`
  // waits for the node by itself, so a stop can follow one whose screen is still moving.
  return [path = std::move(path)](Phone& phone) {
    phone.TapOn(path);
    phone.Wait(kLook);
  };
}

/// A stop that paints the open challenge picture to its end. With a slot, it goes home first and opens that
/// slot's picture.
std::function<void(Phone&)> FinishingChallenge(int slot) {
  return [slot](Phone& phone) {
    // With 0 the picture is already open from the stop before. With 2 it goes home and taps
    // "Slots/Slot2".
    if (slot > 0) {
      GoHome(phone);
      phone.TapOn("Slots/Slot" + std::to_string(slot));
      phone.AwaitScene(Scenes::Dorla);
    }
    // A painter of its own for each picture, so that the lamp can be used once in each.
    Painter painter(phone);
    painter.Paint();
    painter.AwaitFinish();
    phone.Wait(kLook);
  };
}

}  // namespace

std::vector<Stop> FirstRun() {
  return {
      {"start",
       [](Phone& phone) {
         phone.Launch();
         phone.AwaitScene(Scenes::StartScene);
         phone.Wait(0.3f);
       }},
      {"gallery-finger-on-the-tutorial",
       [](Phone& phone) {
         // Nothing is tapped here: the start scene gives way to the menu by itself.
         phone.AwaitScene(Scenes::MainMenu);
         phone.Wait(kLook);
       }},
      {"tutorial",
       [](Phone& phone) {
         OpenTile(phone, "Tutorial");
         phone.AwaitScene(Scenes::Tutorial);
         phone.Wait(kLook);
       }},
      {"tutorial-painting", [](Phone& phone) { Painter(phone).Paint(3); }},
      {"tutorial-lamp",
       [](Phone& phone) {
         // The last colour is found with the lamp.
         Painter painter(phone);
         // Three parts were painted at the stop before, so five are done when this returns, and
         // the parts left are those of the last colour.
         painter.Paint(kPartsBeforeTheLamp);
         phone.Wait(kLook);  // as the finger moves on to the palette
         // This also succeeds if the colour is already chosen, and then taps nothing.
         if (!painter.ChooseAColour()) throw Failure("The tutorial's last colour cannot be chosen");
         phone.Wait(kLook);
         const Ref<Node> lamp = Phone::Look("Boosters/Lamp");
         // The lamp is only looked at here. The painter of the next stop taps it, once no tap on a
         // part or on another colour helps.
         if (!lamp || !Phone::CanTap(*lamp)) throw Failure("The tutorial does not ask for the lamp");
       }},
      {"tutorial-finished",
       [](Phone& phone) {
         Painter painter(phone);
         painter.Paint();
         painter.AwaitFinish();
         phone.Wait(kLook);
       }},
      {"tutorial-replay", Tapping("Bottom Bar/Replay")},
      {"tutorial-after-replay",
       [](Phone& phone) {
         // The home button cannot be tapped while the replay runs, so its becoming tappable marks
         // the end. A replay may outlast the usual 15 seconds of `Await`, hence the longer limit.
         phone.Await(
             "the end of the replay", [] { return Phone::CanTap(*Phone::Look("Bottom Bar/Home")); },
             kLongest);
         phone.Wait(kLook);
       }},
      {"tutorial-restarted",
       [](Phone& phone) {
         phone.TapOn("Top Bar/Restart");
         // The restart leads from the tutorial scene to the same scene. Without this wait for the
         // load to begin, `AwaitScene` could be satisfied at once by the old scene, and the check
         // below would see the finished picture.
         phone.Await("the picture to open again", [] { return Klemo::SceneLoader::IsLoadingLevel(); });
         phone.AwaitScene(Scenes::Tutorial);
         // The bottom bar's home button belongs to a finished picture, so finding it here means
         // that the restart did not take hold.
         if (Phone::Look("Bottom Bar/Home"))
           throw std::runtime_error("The picture is still finished after a restart");
         phone.Wait(kLook);
       }},
      {"gallery",
       [](Phone& phone) {
         phone.TapOn("Top Bar/Back");
         phone.AwaitScene(Scenes::MainMenu);
         phone.Wait(kLook);
       }},
  };
}

std::vector<Stop> RateMe() {
  return {
      {"rate-me",
       [](Phone& phone) {
         phone.TapOn("InvitationPlace/RateMe");
         // The dialogue moves in real time, while the game's time stands still.
         phone.Wait(kRateMeEntrance);
         // Both must be tappable as soon as the entrance is over. `Look` is used and not `TapOn`,
         // which would wait for them and would also press them.
         for (const std::string_view part : {"Card/Stars/3/Star", "Send/Rate"}) {
           const Ref<Node> node = Phone::Look(part);
           if (!node || !Phone::CanTap(*node))
             throw Failure(fmt::format("The rate-me dialogue shows no {}", part));
         }
       }},
      {"rate-me-three-stars", Tapping("Card/Stars/3/Star")},
      {"rate-me-closed",
       [](Phone& phone) {
         // Found by its component and not by a path, so this does not depend on where the button
         // sits in the dialogue.
         const Ref<RateMePlugin::CloseButton> close =
             SceneManager::FindComponent<RateMePlugin::CloseButton>();
         if (!close) throw Failure("The rate-me dialogue has no close button");
         phone.TapOn(close->node());
         phone.Wait(kLook);
         if (RateMePlugin::RateMeModule::IsVisible()) throw Failure("The rate-me dialogue stays open");
         // The dialogue stops the game's time. Were it not set going again, the later stops would
         // play in a game that stands still.
         if (Time::scale() != 1)
           throw Failure(fmt::format("Time runs at {} after the rate-me", Time::scale()));
       }},
  };
}

std::vector<Stop> Painting() {
  // One stop writes this count and a later one reads it. It is shared because both run after this
  // function has returned, and each closure holds its own copy of the pointer.
  const auto left = std::make_shared<int>();
  // Used before and after the relaunch. It opens the first gallery picture both times, without
  // which the two counts could not be compared.
  const auto open_first = [](Phone& phone) {
    OpenTile(phone, "Tile" + std::to_string(GalleryPictures().front()));
    phone.AwaitScene(Scenes::Dorla);
    phone.Wait(kLook);
  };
  return {
      {"gallery-scrolled",
       [](Phone& phone) {
         // A quarter of the screen's height, 320 pixels on the default screen.
         phone.Drag(Phone::Middle(), Phone::Middle() + Vec2(0, Screen::height() / 4.0f), 0.6f);
         phone.Wait(kLook);
       }},
      {"picture-opened", open_first},
      {"picture-zoomed",
       [](Phone& phone) {
         phone.Pinch(Phone::Middle(), kFingersApart, kFingersSpread, 0.5f);
         phone.Wait(kLook);
       }},
      {"picture-panned",
       [](Phone& phone) {
         // On the default screen this is a shift of 144 pixels across and 128 along the height.
         phone.Drag(Phone::Middle(),
                    Phone::Middle() + Vec2(Screen::width() / 5.0f, -Screen::height() / 10.0f), 0.5f);
         phone.Wait(kLook);
       }},
      {"picture-partly-painted",
       [left](Phone& phone) {
         // The count is taken right after painting, before the picture is left. With 40 parts and
         // 12 painted, it would be 28.
         Painter(phone).Paint(kPartsOfAStart);
         *left = Painter::PartsLeft();
         phone.Wait(kLook);
       }},
      {"gallery-with-a-started-picture",
       [](Phone& phone) {
         phone.TapOn("Top Bar/Back");
         phone.AwaitScene(Scenes::MainMenu);
         phone.Wait(kLook);
       }},
      {"gallery-after-a-relaunch",
       [](Phone& phone) {
         // Quitting the game drops what it held in memory, so the picture can come back as it was
         // only from what was saved.
         phone.Launch();
         phone.AwaitScene(Scenes::MainMenu);
         phone.Wait(kLook);
       }},
      {"picture-as-it-was-left",
       [left, open_first](Phone& phone) {
         // The count is read once the picture's scene stands, as `PartsLeft` throws while no
         // picture is open.
         open_first(phone);
         if (Painter::PartsLeft() != *left) {
           throw Failure(fmt::format("The picture was left with {} parts to paint, and reopens with {}",
                                     *left, Painter::PartsLeft()));
         }
       }},
      {"gallery-by-the-back-key",
       [](Phone& phone) {
         // In a picture the back key leads to the gallery. In the gallery, as in `WaysBack`, it
         // opens the quit panel.
         phone.Back();
         phone.AwaitScene(Scenes::MainMenu);
         phone.Wait(kLook);
       }},
  };
}

std::vector<Stop> Menu() {
  return {
      {"settings", Tapping("SettingsPlace/Settings")},
      {"settings-closed", Tapping("Panel/Close")},
      {"gift",
       [](Phone& phone) {
         // On the first day the gift is due at once, and the box wiggles to say so.
         phone.Await("the gift to be ready", [] {
           // A null box is passed over, so the wait goes on until the box is there, its button is
           // switched on and a touch would reach it.
           const Ref<Node> box = Phone::Look("Gift/Box");
           return box && box->Get<Button>()->interactable && Phone::CanTap(*box);
         });
         phone.TapOn("Gift/Box");
         phone.Wait(kLook);
       }},
      {"gift-put-away",
       [](Phone& phone) {
         // The gift goes away by itself. `Look` skips inactive nodes, so a dimmer that is only
         // hidden counts as gone too.
         phone.Await(
             "the gift to be put away", [] { return !Phone::Look("Gift/Dimmer"); }, kLongest);
         phone.Wait(kLook);
       }},
      {"challenge-picture",
       [](Phone& phone) {
         // Only opens the first slot's picture. The next stop finishes it with slot 0, which means
         // the picture that is open.
         phone.TapOn("Slots/Slot1");
         phone.AwaitScene(Scenes::Dorla);
         phone.Wait(kLook);
       }},
      {"challenge-first-finished", FinishingChallenge(0)},
      {"challenge-super-star",
       [](Phone& phone) {
         // After the first replay the stars pop in, and the super-star flies into the first slot.
         phone.Await(
             "the super-star in the challenge panel",
             [] { return bool(Phone::Look("Challenge Panel/Slot 1/Super Star")); }, kLongest);
         phone.Wait(kSuperStarLanding);
       }},
      {"challenge-second-finished", FinishingChallenge(2)},
      {"challenge-third-finished", FinishingChallenge(3)},
      {"challenge-done",
       [](Phone& phone) {
         // The third picture completes the challenge, and the reward then shows at home, where the
         // next stop takes it.
         GoHome(phone);
         phone.Wait(kLook);
       }},
      {"challenge-reward", Tapping("Row/Take")},
      {"challenge-new",
       [](Phone& phone) {
         phone.Await(
             "the reward to be put away", [] { return !Phone::Look("ChallengeReward"); }, kLongest);
         phone.Wait(kLook);
       }},
      {"filter-mine", Tapping("Tabs/Mine")},
      {"filter-finished",
       [](Phone& phone) {
         // The switch is one button, whose halves are told apart by where it is touched.
         phone.Tap(Phone::CentreOf(*Phone::Look("FeedSwitch/Completed")));
         phone.Wait(kLook);
       }},
      {"filter-category",
       [](Phone& phone) {
         // The first category, after "All" and "Mine".
         phone.TapOn(Phone::Look("Viewport/Tabs")->child(2));
         phone.Wait(kLook);
       }},
      {"filter-all", Tapping("Tabs/All")},
  };
}

std::vector<Stop> WaysBack() {
  return {
      {"quit-panel",
       [](Phone& phone) {
         phone.Back();
         phone.Wait(kLook);
       }},
      {"quit-panel-cancelled", Tapping("Answers/Cancel")},
  };
}

void Tour(Phone& phone, const std::string& shots) {
  std::filesystem::create_directories(shots);
  int number = 0;
  // The order matters: `FirstRun` launches the game and expects it unplayed, with the tutorial
  // still to do, and it ends in the gallery, where `RateMe` begins.
  for (const auto& leg : {FirstRun, RateMe, Painting, Boosters, Menu, WaysBack, Testing}) {
    for (const Stop& stop : leg()) {
      stop.play(phone);
      // The number runs on through all the legs, so the files sort in the order of play:
      // "01-start.png", and the fifth is "05-tutorial-lamp.png".
      const std::string file = fmt::format("{}/{:02}-{}.png", shots, ++number, stop.shot);
      const Bitmap screen = phone.Screenshot();
      if (!Files::Write(file, screen.EncodePng())) throw Failure("Cannot write " + file);
      fmt::print("{}\n", file);
      // Checked after the file is written, so the picture that shows the faint text is there to
      // look at. Only the first such text is reported, and it ends the tour.
      if (const std::vector<FaintText> faint = FaintTexts(screen); !faint.empty()) {
        const FaintText& first = faint.front();
        throw Failure(fmt::format("\"{}\" ({}) has a contrast of {:.2f}, and needs {}", first.text,
                                  first.path, first.ratio, first.needed));
      }
    }
  }
}

}  // namespace playtest
