#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/core/scenes.h"
#include "host/headless/simulator.h"

/// Test equipment that plays the real game, with its shipped content, by touches and keys alone. It may look
/// at anything, as a player looks at the screen, but it calls nothing in the game.
namespace playtest {

using namespace platform;

/// What every command is told.
struct Setup {
  std::string data_folder;
  Size screen{720, 1280};
  /// The device's, as a language's name.
  std::string language = "English";
};

/// Why a run has failed.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A simulated phone with the game on it. A tall one has a notch, and a squat one is a tablet.
class Phone : public host::Simulator {
 public:
  explicit Phone(const Setup& setup);

  /// Starts the game, quitting the one that runs first.
  void Launch();

  /// Throws a `Failure` if an error or an exception was logged since the last call.
  void CheckLog();
  /// Runs until `done`, closing adverts as they let themselves be closed. Throws a `Failure` that names
  /// `what` if it is stuck, and checks the log.
  void Await(std::string_view what, const std::function<bool()>& done, float seconds = 15);
  /// Taps the advert's close button, if one shows.
  void CloseAdvert();
  /// Watches the rewarded advert that shows until it has counted down, and closes it.
  void WatchAdvert();
  /// Closes the rewarded advert that shows while it still counts down.
  void CloseAdvertEarly();
  /// Runs until `scene` is active and the fade has lifted.
  void AwaitScene(Klemo::Scenes scene);
  /// Runs for a while, as a player waits for the screen to settle, and checks the log.
  void Wait(float seconds);

  /// The first active node whose path ends in `path`, such as "Top Bar/Back"; null if there is none.
  static Ref<Node> Look(std::string_view path);
  /// Waits until that node is there and a touch would reach it, then taps it.
  void TapOn(std::string_view path);
  /// Taps the node, and checks the log.
  void TapOn(Node& node);
  /// The middle of the screen, in pixels.
  static Vec2 Middle();
  /// The back key of the phone.
  void Back();

  /// JSON that is laid over the shipped settings at each launch, as the player's --settings is.
  std::string settings = "{}";
};

}  // namespace playtest
