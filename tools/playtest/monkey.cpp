#include "playtest/monkey.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "game/boosters/boosters.h"
#include "game/core/app_loader.h"
#include "game/core/hub.h"
#include "game/core/scene_loader.h"
#include "game/painting/json_part_data.h"
#include "game/painting/puzzle_controller.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/ports/device.h"
#include "platform/ports/window.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/event_system.h"
#include "platform/ui/selectable.h"

namespace playtest {
namespace {

using Klemo::SceneLoader;
using Klemo::Scenes;
using Tintaro::PuzzleController;

// In seconds on the test clock.
constexpr double kLongestTransition = 30;
/// A dialogue stops time until it is answered, and the monkey answers it sooner or later.
constexpr double kLongestStop = 120;
/// How many of the last events a failure repeats.
constexpr std::size_t kEventsRecalled = 12;

/// The error by which the game reports, rightly, that its remote settings could not be fetched. The local
/// service fails a fetch only while the network is off, so it passes only in a launch in which it was off.
constexpr std::string_view kOfflineFetch = "FetchComplete was unsuccessful";

constexpr Tintaro::Boosters kBoosters[] = {Tintaro::Boosters::Bucket, Tintaro::Boosters::Brush,
                                           Tintaro::Boosters::Bomb, Tintaro::Boosters::Lamp};

/// What the monkey does, with its weight out of the sum of them all.
enum class Deed { AimedTap, RandomTap, Drag, Pinch, Back, Wait, Background, Network, Relaunch };
constexpr std::pair<Deed, int> kDeeds[] = {
    {Deed::AimedTap, 560}, {Deed::RandomTap, 140}, {Deed::Drag, 110},   {Deed::Pinch, 50},   {Deed::Back, 50},
    {Deed::Wait, 50},      {Deed::Background, 20}, {Deed::Network, 15}, {Deed::Relaunch, 5},
};

std::string PathOf(const Node& node) {
  return node.parent() ? PathOf(*node.parent()) + "/" + node.name() : node.name();
}

bool IsControl(const Node& node) {
  if (const auto* control = node.Implementing<Selectable>()) return control->IsInteractable();
  return node.Implementing<PointerClickReceiver>() != nullptr;
}

void CollectControls(Node& node, std::vector<Ref<Node>>& controls) {
  if (IsControl(node) && Phone::CanTap(node)) controls.emplace_back(node);
  for (Node& child : node.children()) {
    if (child.active_self()) CollectControls(child, controls);
  }
}

bool InPaintingScene() {
  const Scenes scene = SceneLoader::GetCurrentScene();
  return scene == Scenes::Dorla || scene == Scenes::Tutorial;
}

/// The open picture, once its scene stands; null if there is none.
Tintaro::Puzzle* OpenPicture() {
  if (!InPaintingScene() || SceneLoader::IsLoadingLevel()) return nullptr;
  const Ref<PuzzleController> controller = PuzzleController::instance();
  return controller && controller->currentPuzzle ? controller->currentPuzzle.get() : nullptr;
}

std::set<std::string> PaintedParts(const Tintaro::Puzzle& picture) {
  std::set<std::string> painted;
  for (const auto& group : picture.defParts) {
    for (const auto& part : group.parts) painted.insert(part->node().name());
  }
  for (const auto& group : picture.colouringParts) {
    for (const auto& part : group.parts) painted.erase(part->node().name());
  }
  return painted;
}

std::string_view Describe(Reachability reach) {
  switch (reach) {
    case Reachability::NotReachable:
      return "offline";
    case Reachability::MobileData:
      return "mobile data";
    case Reachability::LocalNetwork:
      return "wi-fi";
  }
  return "?";
}

class Session final : public Object {
 public:
  Session(Phone& phone, const MonkeyRun& run) : phone_(phone), run_(run), random_(run.seed) {
    phone_.seed = run.seed;
    if (!run.trace.empty()) trace_.open(run.trace);
  }

  void Play() {
    Relaunch();
    for (event_ = 1; event_ <= run_.events; ++event_) {
      try {
        Act();
        Check();
      } catch (const std::exception& failure) {
        std::string recalled;
        for (const std::string& line : recent_) recalled += "\n  " + line;
        throw Failure(fmt::format("seed {}, event {}: {}\nThe last events:{}", run_.seed, event_,
                                  failure.what(), recalled));
      }
    }
    std::string scenes;
    for (const auto& [scene, events] : visits_) scenes += fmt::format(" {} {},", NameOf(scene), events);
    scenes.pop_back();
    fmt::print("monkey: seed {}, {} events, {} launches, {} pictures painted on; events by scene:{}\n",
               run_.seed, run_.events, launches_, painted_.size(), scenes);
    for (const auto& [refusal, count] : refusals_) fmt::print("monkey: {} times \"{}\"\n", count, refusal);
  }

 private:
  void Act() {
    switch (Pick()) {
      case Deed::AimedTap:
        return AimedTap();
      case Deed::RandomTap:
        return TapAt(RandomPoint(), "");
      case Deed::Drag: {
        const Vec2 from = RandomPoint();
        const Vec2 to = RandomPoint();
        const float seconds = Between(0.1f, 0.8f);
        Note(fmt::format("drag ({:.0f},{:.0f}) to ({:.0f},{:.0f}) in {:.2f} s", from.x, from.y, to.x, to.y,
                         seconds));
        return phone_.Drag(from, to, seconds);
      }
      case Deed::Pinch: {
        const float width = static_cast<float>(Screen::width());
        const float from = Between(0.1f, 0.6f) * width;
        const float to = Between(0.1f, 0.6f) * width;
        // Both fingers stay on the screen, as they must on a phone.
        Vec2 centre = RandomPoint();
        centre.x = std::clamp(centre.x, std::max(from, to) / 2, width - std::max(from, to) / 2);
        Note(fmt::format("pinch at ({:.0f},{:.0f}) from {:.0f} to {:.0f}", centre.x, centre.y, from, to));
        return phone_.Pinch(centre, from, to, Between(0.2f, 0.6f));
      }
      case Deed::Back:
        Note("back");
        return phone_.Press(KeyCode::Escape);
      case Deed::Wait: {
        const float seconds = Between(0.5f, 4);
        Note(fmt::format("wait {:.2f} s", seconds));
        return phone_.RunFor(seconds);
      }
      case Deed::Background: {
        const auto away = std::chrono::minutes(std::uniform_int_distribution(1, 3 * 24 * 60)(random_));
        Note(fmt::format("background for {} min", away.count()));
        phone_.app().SetFocused(false);
        phone_.app().SetPaused(true);
        phone_.Skip(away);
        phone_.app().SetPaused(false);
        phone_.app().SetFocused(true);
        return phone_.Step();
      }
      case Deed::Network: {
        const auto reach = static_cast<Reachability>(std::uniform_int_distribution(0, 2)(random_));
        Note(fmt::format("network {}", Describe(reach)));
        phone_.facts().reachability = reach;
        been_offline_ |= !Device::online();
        return phone_.Step();
      }
      case Deed::Relaunch:
        Note("relaunch");
        return Relaunch();
    }
  }

  void AimedTap() {
    // In a picture, half of the aimed taps go to a part of the chosen colour, so that pictures get finished.
    if (const Tintaro::Puzzle* picture = OpenPicture(); picture && Chance(0.5f)) {
      const std::vector<Vec2> parts = PartsInReach(*picture);
      if (!parts.empty()) return TapAt(parts[Index(parts.size())], " a part");
    }
    std::vector<Ref<Node>> controls;
    for (const Ref<Node>& root : SceneManager::all_roots()) {
      if (root->active_self()) CollectControls(*root, controls);
    }
    if (controls.empty()) return TapAt(RandomPoint(), " nothing to aim at");
    Node& control = *controls[Index(controls.size())];
    TapAt(Phone::CentreOf(control), " " + PathOf(control));
  }

  static std::vector<Vec2> PartsInReach(const Tintaro::Puzzle& picture) {
    const Ref<PuzzleController> controller = PuzzleController::instance();
    std::vector<Vec2> places;
    const Ref<Camera> camera = Camera::main();
    if (!camera || !controller->IsСolorSelect()) return places;
    for (const auto& group : picture.colouringParts) {
      if (group.colors != controller->currentColor) continue;
      for (const auto& part : group.parts) {
        if (!part->text) continue;
        const Vec2 place = camera->WorldToScreen(part->text->node().position());
        if (Rect{{}, Screen::size()}.Contains(place) && !EventSystem::Raycast(place)) places.push_back(place);
      }
    }
    return places;
  }

  void TapAt(Vec2 point, const std::string& aim) {
    Note(fmt::format("tap ({:.0f},{:.0f}){}", point.x, point.y, aim));
    phone_.Tap(point);
  }

  void Relaunch() {
    phone_.Launch();
    ++launches_;
    Tintaro::OnLoadPuzzle() += {this, [this](int id) { Opened(id); }};
    Tintaro::OnRestartPuzzle() += {this, [this] { Restarted(); }};
    open_.reset();
    restarted_ = false;
    been_offline_ = !Device::online();
    clock_ = Time::precise_unscaled_now();
    loading_for_ = stopped_for_ = 0;
  }

  void Opened(int id) {
    restarted_ = false;
    open_ = Open{SceneLoader::GetCurrentScene(),
                 Tintaro::JsonPartData::Key(id, SceneLoader::GetCurrentSceneName())};
  }

  /// The picture's parts are forgotten at once, as the game may be left before it has opened it again. Until
  /// it has, what shows is not the painting.
  void Restarted() {
    restarted_ = true;
    if (open_) painted_.erase(open_->key);
  }

  void Check() {
    // The settling of a player between two touches, which also lets what was begun go on.
    phone_.Step(std::uniform_int_distribution(1, 20)(random_));
    ++visits_[SceneLoader::GetCurrentScene()];
    CheckLog();

    const double now = Time::precise_unscaled_now();
    const double passed = now - std::exchange(clock_, now);
    loading_for_ = SceneLoader::IsLoadingLevel() ? loading_for_ + passed : 0;
    if (loading_for_ > kLongestTransition)
      throw Failure(fmt::format("A transition from {} to {} has gone on for {:.0f} s{}",
                                SceneLoader::GetCurrentSceneName(), SceneLoader::GetTargetSceneName(),
                                loading_for_,
                                SceneLoader::GetTransitionHandler()->IsSceneActivationAllowed()
                                    ? ""
                                    : ", and the scene is not allowed to show"));
    stopped_for_ = Time::scale() == 0 ? stopped_for_ + passed : 0;
    if (stopped_for_ > kLongestStop)
      throw Failure(fmt::format("Time has stood still in {} for {:.0f} s", SceneLoader::GetCurrentSceneName(),
                                stopped_for_));

    for (const Tintaro::Boosters booster : kBoosters) {
      const int count = Tintaro::BoostersUtil::GetCountOfBooster(booster);
      if (count < 0)
        throw Failure(fmt::format("The player has {} boosters under {}", count,
                                  Tintaro::BoostersUtil::GetBoosterPrefName(booster)));
    }
    CheckPainting();
  }

  /// As `Phone::CheckLog`, but it counts, and lets pass, a failed fetch of the remote settings in a launch in
  /// which the network has been off: the game reports it, and goes on with the settings that it has.
  void CheckLog() {
    std::erase_if(phone_.log(), [this](const LogEntry& entry) {
      const bool refusal = entry.type == LogType::Error && been_offline_ &&
                           entry.message.find(kOfflineFetch) != std::string::npos;
      if (refusal) ++refusals_[std::string(kOfflineFetch)];
      return refusal;
    });
    phone_.CheckLog();
  }

  /// Every part that was painted on a picture must stay painted, across scenes and launches, until the
  /// picture is started again.
  void CheckPainting() {
    if (open_ && open_->scene != SceneLoader::GetCurrentScene()) open_.reset();
    const Tintaro::Puzzle* picture = OpenPicture();
    if (!open_ || restarted_ || !picture) return;
    const std::set<std::string> now = PaintedParts(*picture);
    std::set<std::string>& known = painted_[open_->key];
    for (const std::string& part : known) {
      if (!now.contains(part))
        throw Failure(
            fmt::format("The part {} of the picture {} was painted, and is not any more", part, open_->key));
    }
    known = now;
  }

  Deed Pick() {
    int total = 0;
    for (const auto& [deed, weight] : kDeeds) total += weight;
    int roll = std::uniform_int_distribution(0, total - 1)(random_);
    for (const auto& [deed, weight] : kDeeds) {
      if ((roll -= weight) < 0) return deed;
    }
    return Deed::Wait;
  }

  void Note(const std::string& what) {
    const std::string line = fmt::format("{} {} {}", event_, NameOf(SceneLoader::GetCurrentScene()), what);
    if (trace_.is_open()) trace_ << line << '\n';
    recent_.push_back(line);
    if (recent_.size() > kEventsRecalled) recent_.pop_front();
  }

  Vec2 RandomPoint() {
    const Vec2 size(Screen::size());
    return {Between(0, size.x - 1), Between(0, size.y - 1)};
  }
  float Between(float low, float high) { return std::uniform_real_distribution(low, high)(random_); }
  bool Chance(float p) { return std::bernoulli_distribution(p)(random_); }
  std::size_t Index(std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(random_);
  }

  struct Open {
    Scenes scene;
    std::string key;
  };

  Phone& phone_;
  const MonkeyRun& run_;
  std::mt19937_64 random_;
  std::ofstream trace_;
  int event_ = 0;
  int launches_ = 0;
  std::deque<std::string> recent_;
  std::map<Scenes, int> visits_;
  std::map<std::string, int> refusals_;
  /// The parts painted so far on each picture, by the key of its record.
  std::map<std::string, std::set<std::string>> painted_;
  std::optional<Open> open_;
  bool restarted_ = false;
  /// In this launch.
  bool been_offline_ = false;
  double clock_ = 0;
  double loading_for_ = 0;
  double stopped_for_ = 0;
};

}  // namespace

void Monkey(Phone& phone, const MonkeyRun& run) { Session(phone, run).Play(); }

}  // namespace playtest
