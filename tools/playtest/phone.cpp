#include "playtest/phone.h"

#include "app/install_game.h"
#include "game/core/scene_loader.h"
#include "platform/core/json.h"
#include "platform/scene/resources.h"

namespace playtest {
namespace {

using Klemo::SceneLoader;

constexpr float kTallestWithoutNotch = 2;
constexpr float kTallestTablet = 1.5f;
constexpr float kNotchShareOfHeight = 0.04f;
constexpr float kPhoneWidthInches = 2.5f;
constexpr float kTabletWidthInches = 5.8f;

}  // namespace

Phone::Phone(const Setup& setup) : Simulator(setup.data_folder) {
  const Vec2 pixels = window().pixels = setup.screen;
  const float tallness = pixels.y / pixels.x;
  window().notch = tallness > kTallestWithoutNotch ? static_cast<int>(pixels.y * kNotchShareOfHeight) : 0;
  window().dots_per_inch = pixels.x / (tallness > kTallestTablet ? kPhoneWidthInches : kTabletWidthInches);
}

void Phone::Launch() {
  Quit();
  PowerOn();
  Resources::OverrideSettings(Json::parse(settings));
  app::InstallGame(app());
  app().Start();
}

void Phone::CheckLog() {
  for (const LogEntry& entry : std::exchange(log(), {})) {
    if (entry.type >= LogType::Error) throw Failure(fmt::format("Logged: {} {}", entry.message, entry.trace));
  }
}

void Phone::Await(std::string_view what, const std::function<bool()>& done, float seconds) {
  const bool arrived = RunUntil(done, seconds);
  CheckLog();
  if (!arrived)
    throw Failure(fmt::format("Stuck in {}, waiting for {}", SceneLoader::GetCurrentSceneName(), what));
}

void Phone::AwaitScene(Klemo::Scenes scene) {
  Await("the scene " + NameOf(scene),
        [scene] { return SceneLoader::GetCurrentScene() == scene && !SceneLoader::IsLoadingLevel(); });
  RunFor(SceneLoader::transition_duration() + kFrameSeconds);
}

}  // namespace playtest
