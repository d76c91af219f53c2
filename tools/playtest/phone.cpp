/*
 * Sets up a simulated phone in the shape of a device, starts the game on it, and gives playtests
 * their ways to find, await and tap nodes. `Launch` comes first, as the rest needs a running game.
 * `Await`, `Wait`, `TapOn` and `Back` end in `CheckLog`, so a logged error stops the run close to
 * the step that caused it.
 */
#include "playtest/phone.h"

#include "app/install_game.h"
#include "game/core/scene_loader.h"
#include "platform/core/json.h"
#include "platform/ports/window.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_manager.h"

namespace playtest {
namespace {

using Klemo::SceneLoader;

constexpr float kTallestWithoutNotch = 2;
constexpr float kTallestTablet = 1.5f;
constexpr float kNotchShareOfHeight = 0.04f;
constexpr float kPhoneWidthInches = 2.5f;
constexpr float kTabletWidthInches = 5.8f;
// In seconds.
constexpr float kLongestAdvert = 30;
constexpr float kAdvertLook = 1;

bool PathEndsIn(const Node& node, std::string_view path) {
  // Matches from the end: for "Top Bar/Back" the node must be named "Back" and its direct parent
  // "Top Bar". Names must match whole.
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (node.name() != name) return false;
  if (slash == std::string_view::npos) return true;
  return node.parent() && PathEndsIn(*node.parent(), path.substr(0, slash));
}

Ref<Node> LookBelow(Node& node, std::string_view path) {
  if (PathEndsIn(node, path)) return node;
  for (Node& child : node.children()) {
    if (!child.active_self()) continue;
    if (const Ref<Node> found = LookBelow(child, path)) return found;
  }
  return nullptr;
}

}  // namespace

Phone::Phone(const Setup& setup) : Simulator(setup.data_folder) {
  facts().language = setup.language;
  const Vec2 pixels = window().pixels = setup.screen;
  // The default 720 by 1280 gives 1.78: a phone by its density, 720 / 2.5 = 288 dots per inch, but
  // without a notch. 1080 by 2400 gives 2.22, and a notch of about 96 pixels.
  const float tallness = pixels.y / pixels.x;
  window().notch = tallness > kTallestWithoutNotch ? static_cast<int>(pixels.y * kNotchShareOfHeight) : 0;
  window().dots_per_inch = pixels.x / (tallness > kTallestTablet ? kPhoneWidthInches : kTabletWidthInches);
}

void Phone::Launch() {
  Quit();
  PowerOn();
  // The settings are read afresh here, before the game is installed, so a change to `settings`
  // takes effect at the next launch.
  Resources::OverrideSettings(Json::parse(settings));
  app::InstallGame(app());
  app().Start();
}

void Phone::CheckLog() {
  // The log is emptied before it is read, so an error is thrown once and the next call starts
  // clean.
  for (const LogEntry& entry : std::exchange(log(), {})) {
    if (entry.type >= LogType::Error) throw Failure(fmt::format("Logged: {} {}", entry.message, entry.trace));
  }
}

void Phone::Await(std::string_view what, const std::function<bool()>& done, float seconds) {
  // The limit counts simulated frames, not real time. `done` is asked first, so a condition that
  // already holds takes no step.
  for (int frames_left = static_cast<int>(seconds / kFrameSeconds); !done(); Step()) {
    if (frames_left-- == 0) {
      // A logged error explains more than "Stuck", so it is thrown first.
      CheckLog();
      throw Failure(fmt::format("Stuck in {}, waiting for {}", SceneLoader::GetCurrentSceneName(), what));
    }
    CloseAdvert();
  }
  CheckLog();
}

void Phone::CloseAdvert() {
  const Ref<Node> close = Look("PlaceholderCard/Page/Close");
  if (close && CanTap(*close)) Tap(*close);
}

void Phone::WatchAdvert() {
  // Not by `Await`, which would close it at once.
  if (!RunUntil([this] { return adverts().card() && adverts().card()->watched(); }, kLongestAdvert)) {
    throw Failure(adverts().card() ? "The advert never counted down" : "No advert showed");
  }
  Wait(kAdvertLook);
  TapOn(adverts().card()->close_button());
  Wait(kAdvertLook);
}

void Phone::CloseAdvertEarly() {
  if (!RunUntil([this] { return bool(adverts().card()); }, kAdvertLook)) throw Failure("No advert showed");
  Wait(kAdvertLook);
  if (adverts().card()->watched()) throw Failure("The advert was over before it could be closed early");
  TapOn(adverts().card()->close_button());
  Wait(kAdvertLook);
}

void Phone::AwaitScene(Klemo::Scenes scene) {
  Await("the scene " + NameOf(scene),
        [scene] { return SceneLoader::GetCurrentScene() == scene && !SceneLoader::IsLoadingLevel(); });
  // The scene is current before the fade has lifted, so the fade's length and one frame more are
  // run.
  RunFor(SceneLoader::transition_duration() + kFrameSeconds);
}

void Phone::Wait(float seconds) {
  RunFor(seconds);
  CheckLog();
}

Ref<Node> Phone::Look(std::string_view path) {
  for (const Ref<Node>& root : SceneManager::all_roots()) {
    if (!root->active_self()) continue;
    if (const Ref<Node> found = LookBelow(*root, path)) return found;
  }
  return nullptr;
}

void Phone::TapOn(std::string_view path) {
  Ref<Node> node;
  Await(fmt::format("\"{}\" to be tappable", path), [&] {
    node = Look(path);
    return node && CanTap(*node);
  });
  TapOn(*node);
}

void Phone::TapOn(Node& node) {
  Tap(node);
  CheckLog();
}

Vec2 Phone::Middle() { return Vec2(Screen::size()) / 2.0f; }

void Phone::Back() {
  Press(KeyCode::Escape);
  CheckLog();
}

}  // namespace playtest
