#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "game/core/hub.h"
#include "game/core/scene_loader.h"
#include "game/painting/json_part_data.h"
#include "game/painting/point_controller.h"
#include "game/painting/puzzle_controller.h"
#include "game/picture/puzzle_part.h"
#include "host/storage/folders.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/quality.h"
#include "platform/ports/input.h"
#include "platform/ports/preferences.h"
#include "platform/ports/window.h"
#include "platform/ui/event_system.h"
#include "playtest/bare_drawing.h"
#include "playtest/bench_content.h"
#include "playtest/commands.h"
#include "playtest/gallery.h"
#include "playtest/heap_count.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;
using Klemo::SceneLoader;
using Klemo::Scenes;
using namespace Tintaro;

// Shipped pictures whose bundles the generated ones stand in for.
constexpr int kLargeId = 19;
constexpr int kSmallId = 18;
constexpr std::initializer_list<int> kGrids = {kLargeId, kSmallId};
constexpr int kLargeParts = 1000;
constexpr int kSmallParts = 100;
constexpr int kSmallGallery = 50;
constexpr int kLargeGallery = 500;
constexpr int kPicturesLeft = 10;
constexpr int kDrags = 8;
constexpr int kMovesPerDrag = 4;
constexpr int kTaps = 5;
constexpr int kPaintedBeforeTaps = 500;
constexpr int kIdleFrames = 15;
constexpr int kFirstFrameRuns = 3;
/// A frame of an opening gallery that takes this many plain frames' time still has work of the opening in it.
constexpr double kUnsettledFrames = 2;
constexpr float kSettleSeconds = 2;
constexpr float kLongestWaitSeconds = 15;
constexpr const char* kCloseAdvert = "PlaceholderCard/Page/Close";

double Seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
  return values[values.size() / 2];
}

double Longest(const std::vector<double>& values) { return values.empty() ? 0 : std::ranges::max(values); }

template <class F>
double Time(F&& work) {
  const auto start = Clock::now();
  work();
  return Seconds(Clock::now() - start);
}

long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
  }
  return 0;
}

double SinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The 22nd field, after the command's closing bracket, is the start in clock ticks since boot.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int index = 3; index < 22; ++index) fields >> field;
  long long ticks = 0;
  fields >> ticks;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec + now.tv_nsec / 1e9 - static_cast<double>(ticks) / sysconf(_SC_CLK_TCK);
}

// Frames, each timed on its own.

std::vector<double> PlainFrames(Phone& phone, int count) {
  std::vector<double> frames;
  for (int frame = 0; frame < count; ++frame) frames.push_back(Time([&] { phone.Step(); }));
  return frames;
}

/// The two frames of a tap: the finger down and up.
std::vector<double> TimedTap(Phone& phone, Vec2 place) {
  std::vector<double> frames;
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Input::FeedTouch(0, phase, place);
    frames.push_back(Time([&] { phone.Step(); }));
  }
  return frames;
}

void Append(std::vector<double>& frames, const std::vector<double>& more) {
  frames.insert(frames.end(), more.begin(), more.end());
}

/// Each frame until `done`, and for `more_seconds` of frames after. An advert that shows meanwhile is closed.
std::vector<double> FramesUntil(Phone& phone, std::string_view what, const std::function<bool()>& done,
                                float more_seconds = 0) {
  std::vector<double> frames;
  for (float waited = 0; !done(); waited += Phone::kFrameSeconds) {
    if (waited > kLongestWaitSeconds) throw Failure(fmt::format("Waited in vain for {}", what));
    const Ref<Node> close = Phone::Look(kCloseAdvert);
    Append(frames,
           close && Phone::CanTap(*close) ? TimedTap(phone, Phone::CentreOf(*close)) : PlainFrames(phone, 1));
  }
  Append(frames, PlainFrames(phone, static_cast<int>(more_seconds / Phone::kFrameSeconds)));
  phone.CheckLog();
  return frames;
}

/// Each frame until the scene is there and its fade has lifted.
std::vector<double> FramesUntilShown(Phone& phone, Scenes scene) {
  return FramesUntil(
      phone, NameOf(scene),
      [scene] { return SceneLoader::GetCurrentScene() == scene && !SceneLoader::IsLoadingLevel(); },
      SceneLoader::transition_duration() + Phone::kFrameSeconds);
}

// The gallery and the painting.

/// Launches a game whose gallery has shown its first-run finger already.
void LaunchPastFirstRun(Phone& phone) {
  phone.Launch();
  Preferences::SetInt("IsMenuTutorialShowed", 1);
  phone.Step();
  phone.Launch();
  phone.AwaitScene(Scenes::MainMenu);
}

/// Taps the picture's tile in the gallery.
void Open(Phone& phone, int id) {
  OpenTile(phone, fmt::format("Tile{}", id));
  phone.AwaitScene(Scenes::Dorla);
}

/// Waits until the node is there and a touch would reach it, and then taps it. Returns the tap's frames.
std::vector<double> TimedTapOn(Phone& phone, const std::string& path) {
  phone.Await(path, [&path] { return Phone::Look(path) && Phone::CanTap(*Phone::Look(path)); });
  return TimedTap(phone, Phone::CentreOf(*Phone::Look(path)));
}

/// Each frame from the tap on the back button until the gallery shows.
std::vector<double> Leave(Phone& phone) {
  std::vector<double> frames = TimedTapOn(phone, "Top Bar/Back");
  Append(frames, FramesUntilShown(phone, Scenes::MainMenu));
  return frames;
}

/// Where a picture's painting is kept.
std::string RecordKey(int id) { return JsonPartData::Key(id, NameOf(Scenes::Dorla)); }

/// Every part of the open picture, as it would be saved, those farthest from the middle of the screen first.
std::vector<SaveInfo> PartsFromTheEdge() {
  std::vector<std::pair<float, SaveInfo>> parts;
  for (const ColouringPartMassive& group : PuzzleController::instance()->currentPuzzle->defParts) {
    for (const Ref<PuzzlePart>& part : group.parts) {
      const Vec2 place = Camera::main()->WorldToScreen(part->text->node().position());
      parts.push_back({-glm::distance(place, Phone::Middle()), {part->node().name(), *part->colorsOfPart}});
    }
  }
  std::ranges::stable_sort(parts, {}, &std::pair<float, SaveInfo>::first);
  std::vector<SaveInfo> from_the_edge;
  for (auto& [distance, part] : parts) from_the_edge.push_back(std::move(part));
  return from_the_edge;
}

/// A record of the first `count` of `parts` painted.
void SavePainting(int id, const std::vector<SaveInfo>& parts, int count, const std::string& thumbnail = {}) {
  JsonPartData record;
  record.names.assign(parts.begin(), parts.begin() + std::min<std::size_t>(count, parts.size()));
  record.isComplete = record.names.size() == parts.size();
  record.sprite = thumbnail;
  record.Save(RecordKey(id));
}

/// A finger drags the picture to and fro; each frame in which it moves is timed, and its allocations counted.
struct Panning {
  std::vector<double> frames;
  std::vector<double> allocations;
};

/// `after_each` runs after each drag.
Panning Pan(Phone& phone, const std::function<void()>& after_each = nullptr) {
  Panning panning;
  const Vec2 middle = Phone::Middle();
  const Vec2 reach(Screen::width() / 4.0f, Screen::height() / 8.0f);
  for (int drag = 0; drag < kDrags; ++drag) {
    const Vec2 to = middle + reach * (drag % 2 == 0 ? 1.0f : -1.0f);
    Input::FeedTouch(0, TouchPhase::Began, middle);
    phone.Step();
    for (int move = 1; move <= kMovesPerDrag; ++move) {
      Input::FeedTouch(0, TouchPhase::Moved, Lerp(middle, to, static_cast<float>(move) / kMovesPerDrag));
      const long before = HeapAllocations();
      panning.frames.push_back(Time([&] { phone.Step(); }));
      panning.allocations.push_back(static_cast<double>(HeapAllocations() - before));
    }
    Input::FeedTouch(0, TouchPhase::Ended, to);
    phone.Step();
    if (after_each) after_each();
  }
  phone.CheckLog();
  return panning;
}

/// The median panning frame of the game and of bare drawing of what it drew, in turn, so that a machine busy
/// with other work slows both alike.
std::pair<double, double> PanAgainstBare(Phone& phone, BareDrawing& bare, Panning* panning = nullptr) {
  std::vector<double> bare_frames;
  Panning game = Pan(phone, [&] {
    const DrawList& drawn = Drawing::Record();
    bare_frames.push_back(Time([&] { bare.Draw(drawn); }));
  });
  const double frame = Median(game.frames);
  if (panning) *panning = std::move(game);
  return {frame, Median(bare_frames)};
}

/// Where a part's number shows, if a tap there reaches the picture.
std::optional<Vec2> Reach(const PuzzlePart& part) {
  const Vec2 place = Camera::main()->WorldToScreen(part.text->node().position());
  if (!Rect{{}, Screen::size()}.Contains(place) || EventSystem::Raycast(place)) return std::nullopt;
  return place;
}

/// A part in reach, of the chosen colour or of any.
std::pair<ColouringPartMassive*, std::optional<Vec2>> PartInReach(bool chosen) {
  const Ref<PuzzleController> controller = PuzzleController::instance();
  for (ColouringPartMassive& group : controller->currentPuzzle->colouringParts) {
    if (chosen && controller->currentColor != group.colors) continue;
    for (const auto& part : group.parts) {
      if (const std::optional<Vec2> place = Reach(*part)) return {&group, place};
    }
  }
  return {nullptr, std::nullopt};
}

/// Zooms in about the middle and chooses a colour that is in reach there.
void ZoomInAndChoose(Phone& phone) {
  phone.Pinch(Phone::Middle(), Screen::width() / 8.0f, Screen::width() * 0.9f, 0.5f);
  phone.Wait(0.5f);
  if (ColouringPartMassive* group = PartInReach(false).first) ChangeColouringPart(*group);
  phone.Wait(0.5f);
}

/// The worst frame of each tap that paints a part, from the touch until the save has been written.
std::vector<double> TapFrames(Phone& phone) {
  std::vector<double> worst;
  for (int tap = 0; tap < kTaps; ++tap) {
    // The palette's button would choose the next colour once none of this one is left in reach.
    if (!PartInReach(true).second) {
      if (ColouringPartMassive* group = PartInReach(false).first) ChangeColouringPart(*group);
      phone.Wait(0.25f);
    }
    const std::optional<Vec2> place = PartInReach(true).second;
    if (!place) throw Failure("No part is left in reach to tap");
    const int frames = static_cast<int>(4 * PointController::TapDelay / Phone::kFrameSeconds) + 4;
    std::vector<double> frames_of_tap = TimedTap(phone, *place);
    Append(frames_of_tap, PlainFrames(phone, frames));
    worst.push_back(Longest(frames_of_tap));
  }
  phone.CheckLog();
  return worst;
}

/// How much longer than a plain frame the worst frame of a tap is, as the median of a few taps, with
/// `painted` of `parts` painted before them. Only the thumbnail is drawn, so that the save stands out.
double SaveSeconds(Phone& phone, const std::vector<SaveInfo>& parts, int painted) {
  phone.SetDrawing(host::Rasterise::OnDemand);
  if (painted > 0) {
    SavePainting(kLargeId, parts, painted);
  } else {
    Preferences::DeleteKey(RecordKey(kLargeId));
  }
  Open(phone, kLargeId);
  ZoomInAndChoose(phone);
  const double plain = Median(PlainFrames(phone, kIdleFrames));
  const double save = Median(TapFrames(phone)) - plain;
  Leave(phone);
  // A save that costs next to nothing is as good as any other that does, and divides nothing by zero.
  constexpr double kLeastSeconds = 1e-5;
  return std::max(save, kLeastSeconds);
}

/// From the tap on the finish panel's way home to a settled gallery, and the worst frame of that, as
/// multiples of a plain frame of the gallery.
struct GalleryOpening {
  double seconds = 0;
  double worst_frame = 0;
};

GalleryOpening OpenGallery(Phone& phone) {
  constexpr const char* kHome = "Bottom Bar/Home";
  Open(phone, 0);
  phone.Await(kHome, [] { return Phone::Look(kHome) && Phone::CanTap(*Phone::Look(kHome)); });
  phone.SetDrawing(host::Rasterise::EveryFrame);
  phone.Wait(0.5f);
  std::vector<double> frames = TimedTapOn(phone, kHome);
  Append(frames, FramesUntilShown(phone, Scenes::MainMenu));
  Append(frames, PlainFrames(phone, static_cast<int>(kSettleSeconds / Phone::kFrameSeconds)));
  const double plain = Median(PlainFrames(phone, kIdleFrames));
  // It has settled after the last frame that still does work of the opening.
  const auto unsettled = std::ranges::find_if(
      frames.rbegin(), frames.rend(), [plain](double frame) { return frame > kUnsettledFrames * plain; });
  double seconds = 0;
  for (auto frame = frames.begin(); frame != unsettled.base(); ++frame) seconds += *frame;
  return {.seconds = seconds, .worst_frame = Longest(frames) / plain};
}

/// Runs this program again, on a new install, to measure one thing from its start, and returns the number
/// that it prints.
double Probe(const std::string& self, const std::string& what, const Setup& setup) {
  const std::string command =
      fmt::format("'{}' --data '{}' --screen {}x{} bench --probe {}", self, setup.data_folder + "/" + what,
                  setup.screen.x, setup.screen.y, what);
  fs::remove_all(setup.data_folder + "/" + what);
  fs::create_directories(setup.data_folder + "/" + what);
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw Failure("Cannot run " + command);
  double value = -1;
  double since_start = -1;
  char line[256];
  while (std::fgets(line, sizeof line, pipe)) std::sscanf(line, "probe %lf %lf", &since_start, &value);
  if (pclose(pipe) != 0 || value < 0) throw Failure("The probe " + what + " failed");
  return what.ends_with("first") ? since_start : value;
}

/// The worst frame from the tap on the heaviest picture's tile until it shows, over a plain frame of it.
double OpenWorstFrame(Phone& phone) {
  Node& tile = BringTileIntoReach(phone, fmt::format("Tile{}", HeaviestShipped(kGrids)));
  phone.Wait(0.5f);
  std::vector<double> frames = TimedTap(phone, Phone::CentreOf(tile));
  Append(frames, FramesUntilShown(phone, Scenes::Dorla));
  const double worst = Longest(frames);
  phone.Wait(0.5f);
  return worst / Median(PlainFrames(phone, kIdleFrames));
}

}  // namespace

void RunProbe(Phone& phone, const std::string& what) {
  if (what.starts_with("bare")) {
    BareDrawing bare(phone.window().pixels);
    DrawList cleared;
    cleared.BeginPass(
        {.pixels = phone.window().pixels, .view = {{}, Vec2(phone.window().pixels)}, .clear = kWhite});
    bare.Draw(cleared);
    fmt::print("probe {} {}\n", SinceProcessStart(), PeakKilobytes() / 1024.0);
    return;
  }
  phone.SetDrawing(host::Rasterise::EveryFrame);
  if (what == "game-open") {
    // In a process of its own, so that nothing that it needs has been made by an earlier opening.
    LaunchPastFirstRun(phone);
    return fmt::print("probe 0 {}\n", OpenWorstFrame(phone));
  }
  if (what == "game-memory") {
    LaunchPastFirstRun(phone);
    std::vector<int> pictures = GalleryPictures();
    pictures.resize(std::min<std::size_t>(pictures.size(), kPicturesLeft));
    for (const int id : pictures) {
      Open(phone, id);
      Leave(phone);
    }
    phone.Wait(0.5f);
    return fmt::print("probe 0 {}\n", PeakKilobytes() / 1024.0);
  }
  phone.Launch();
  phone.Step();
  fmt::print("probe {} {}\n", SinceProcessStart(), PeakKilobytes() / 1024.0);
}

void Bench(Phone& phone, const Setup& setup, const std::string& self) {
  const auto started = Clock::now();
  const auto mark = [&started](std::string_view what) {
    fmt::print(stderr, "bench: {:.1f} s, {}\n", Seconds(Clock::now() - started), what);
  };
  Json figures;
  const fs::path work = fs::path(setup.data_folder) / "bench";
  const fs::path shipped = CopyShipped(work / "shipped");
  PutGrid(shipped, kLargeId, kLargeParts);
  PutGrid(shipped, kSmallId, kSmallParts);
  RewriteManifest(shipped);

  mark("baked");
  phone.facts().shipped_folder = shipped.string();
  phone.SetDrawing(host::Rasterise::Nothing);
  LaunchPastFirstRun(phone);

  mark("launched");
  // Logic alone, with the draw list made as for drawing, at two sizes of picture; and how long leaving them
  // takes.
  phone.SetDrawing(host::Rasterise::Recording);
  Open(phone, kSmallId);
  const double logic_small = Median(Pan(phone).frames);
  const double leave_small = Longest(Leave(phone));
  Open(phone, kLargeId);
  const std::vector<SaveInfo> parts = PartsFromTheEdge();
  const double logic_large = Median(Pan(phone).frames);
  const double leave_large = Longest(Leave(phone));
  figures["logic_1000_vs_100"] = logic_large / logic_small;
  figures["logic_ms"] = logic_large * 1000;
  figures["leave_1000_vs_100"] = leave_large / leave_small;
  figures["leave_ms"] = leave_large * 1000;

  mark("logic");
  // The whole frame against bare drawing of what it drew, at the most samples and at one.
  SavePainting(kLargeId, parts, kPaintedBeforeTaps);
  Open(phone, kLargeId);
  phone.SetDrawing(host::Rasterise::EveryFrame);
  BareDrawing bare(Screen::size());
  Panning panning;
  const auto [frame, bare_frame] = PanAgainstBare(phone, bare, &panning);
  figures["frame_vs_bare"] = frame / bare_frame;
  figures["frame_ms"] = frame * 1000;
  figures["bare_frame_ms"] = bare_frame * 1000;
  figures["pan_allocations"] = Median(panning.allocations);
  const int quality = Quality::level();
  Quality::SetLevel(0);
  const auto [single_frame, single_bare_frame] = PanAgainstBare(phone, bare);
  Quality::SetLevel(quality);
  figures["frame_vs_bare_1x"] = single_frame / single_bare_frame;
  figures["frame_1x_ms"] = single_frame * 1000;

  mark("frames");
  // Taps with half the picture painted, a colour chosen and the numbers showing.
  ZoomInAndChoose(phone);
  const double plain = Median(PlainFrames(phone, kIdleFrames));
  figures["draw_calls"] = phone.draw_statistics().draw_calls;
  const std::vector<double> taps = TapFrames(phone);
  figures["tap_frame_vs_frame"] = Median(taps) / plain;
  // The heap while nothing happens.
  phone.Wait(0.25f);
  std::vector<double> idle;
  for (int step = 0; step < kIdleFrames; ++step) {
    const long before = HeapAllocations();
    phone.Step();
    idle.push_back(static_cast<double>(HeapAllocations() - before));
  }
  figures["idle_allocations"] = Median(idle);
  const std::string thumbnail = JsonPartData::Load(RecordKey(kLargeId)).value_or(JsonPartData()).sprite;
  Leave(phone);

  mark("taps");
  // The save after the first part and after the last but one, that leaves the picture unfinished.
  const double first_save = SaveSeconds(phone, parts, 0);
  const double last_save = SaveSeconds(phone, parts, kLargeParts - kTaps - 1);
  figures["save_last_vs_first"] = last_save / first_save;
  figures["save_first_ms"] = first_save * 1000;

  mark("saves");
  // The heaviest shipped picture: the one with the largest bundle, but for those that the grids stand in for.
  phone.SetDrawing(host::Rasterise::Nothing);
  const int heaviest = HeaviestShipped(kGrids);
  Open(phone, heaviest);
  phone.SetDrawing(host::Rasterise::EveryFrame);
  phone.Step();
  figures["triangles"] = phone.draw_statistics().triangles;
  figures["triangles_picture"] = heaviest;
  phone.SetDrawing(host::Rasterise::Nothing);
  Leave(phone);

  mark("triangles");
  // Galleries whose pictures have all been finished, each as the large grid with the thumbnail of the taps.
  SavePainting(kLargeId, parts, kLargeParts, thumbnail);
  const std::string finished = Preferences::GetString(RecordKey(kLargeId));
  std::map<int, GalleryOpening> galleries;
  for (const int count : {kSmallGallery, kLargeGallery}) {
    const fs::path copy = CopyShipped(work / fmt::format("gallery{}", count));
    PutGallery(copy, count);
    phone.facts().shipped_folder = copy.string();
    for (int id = 0; id < count; ++id) Preferences::SetString(RecordKey(id), finished);
    phone.SetDrawing(host::Rasterise::Nothing);
    phone.Launch();
    phone.AwaitScene(Scenes::MainMenu);
    galleries[count] = OpenGallery(phone);
    mark(fmt::format("a gallery of {}", count));
  }
  figures["gallery_500_vs_50"] = galleries[kLargeGallery].seconds / galleries[kSmallGallery].seconds;
  figures["gallery_500_ms"] = galleries[kLargeGallery].seconds * 1000;
  figures["gallery_worst_frame_vs_plain"] = galleries[kLargeGallery].worst_frame;
  phone.facts().shipped_folder = host::ShippedFolder();

  mark("galleries");
  const Setup probes{.data_folder = work.string(), .screen = setup.screen};
  figures["open_worst_frame_vs_plain"] = Probe(self, "game-open", probes);
  // In turn, as the frames are.
  std::vector<double> game_first;
  std::vector<double> bare_first;
  for (int run = 0; run < kFirstFrameRuns; ++run) {
    game_first.push_back(Probe(self, "game-first", probes));
    bare_first.push_back(Probe(self, "bare-first", probes));
  }
  figures["first_frame_vs_bare"] = Median(game_first) / Median(bare_first);
  figures["first_frame_ms"] = Median(game_first) * 1000;
  figures["bare_first_frame_ms"] = Median(bare_first) * 1000;
  figures["memory_over_bare_mb"] = Probe(self, "game-memory", probes) - Probe(self, "bare-memory", probes);
  figures["seconds"] = Seconds(Clock::now() - started);
  fmt::print("{}\n", figures.dump());
}

}  // namespace playtest
