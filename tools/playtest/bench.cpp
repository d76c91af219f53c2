#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <optional>

#include "framework/ui/service_fade.h"
#include "game/core/hub.h"
#include "game/core/scene_loader.h"
#include "game/painting/json_part_data.h"
#include "game/painting/point_controller.h"
#include "game/painting/puzzle_controller.h"
#include "game/picture/puzzle_part.h"
#include "host/storage/folders.h"
#include "menu/gallery/puzzle_buttons_manager.h"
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

// Shipped pictures whose bundles the grids stand in for.
constexpr int kHugeId = 17;
constexpr int kLargeId = 19;
constexpr int kSmallId = 18;
constexpr int kHugeParts = 10000;
constexpr int kLargeParts = 1000;
constexpr int kSmallParts = 100;
constexpr int kSmallGallery = 50;
constexpr int kLargeGallery = 500;
constexpr int kPicturesLeft = 10;
/// How much closer than at home a picture is panned, and then painted. It is panned only just closer than
/// at home, where the most of it shows that can.
constexpr float kPanZoom = 1.25f;
constexpr float kTapZoom = 7.2f;
constexpr int kDrags = 6;
constexpr int kMovesPerDrag = 4;
constexpr int kTaps = 5;
constexpr int kPlainFramesByTap = 3;
/// The last part of a picture is painted this many times, each on a picture opened afresh.
constexpr int kLastParts = 3;
constexpr int kPaintedBeforeTaps = 500;
constexpr int kIdleFrames = 15;
constexpr int kFirstFrameRuns = 3;
/// Each gallery is opened this many times, in turn with the other.
constexpr int kGalleryRuns = 3;
constexpr float kLongestWaitSeconds = 15;
/// The memory probe draws every frame, but fewer of them than a phone would, to keep its run short.
constexpr float kMemoryFrameSeconds = 1.0f / 10;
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

double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6) / 1024.0;
  }
  return 0;
}

/// On the clock that every process of the machine shares, to the nanosecond.
double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Frames, each timed on its own.

/// A frame's time, how much of it the renderer took from the draw list to the pixels, and how much came
/// after.
struct Frame {
  double seconds = 0;
  double rasterising = 0;
  double after_drawing = 0;

  double outside_the_rasteriser() const { return seconds - rasterising; }
};

Frame TimedStep(Phone& phone) {
  const auto start = Clock::now();
  phone.Step();
  const auto end = Clock::now();
  const auto drawn = std::clamp(phone.drawn_at(), start, end);
  return {.seconds = Seconds(end - start),
          .rasterising = Seconds(drawn - std::clamp(phone.handed_over_at(), start, drawn)),
          .after_drawing = Seconds(end - drawn)};
}

std::vector<double> Whole(const std::vector<Frame>& frames) {
  std::vector<double> seconds;
  for (const Frame& frame : frames) seconds.push_back(frame.seconds);
  return seconds;
}

std::vector<Frame> PlainFrames(Phone& phone, int count) {
  std::vector<Frame> frames;
  for (int frame = 0; frame < count; ++frame) frames.push_back(TimedStep(phone));
  return frames;
}

/// The two frames of a tap: the finger down and up.
std::vector<Frame> TimedTap(Phone& phone, Vec2 place) {
  std::vector<Frame> frames;
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Input::FeedTouch(0, phase, place);
    frames.push_back(TimedStep(phone));
  }
  return frames;
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

/// Each frame until `done`, and for `more_seconds` of frames after. An advert that shows meanwhile is closed.
std::vector<Frame> FramesUntil(Phone& phone, std::string_view what, const std::function<bool()>& done,
                               float more_seconds = 0) {
  std::vector<Frame> frames;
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
std::vector<Frame> FramesUntilShown(Phone& phone, Scenes scene) {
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
std::vector<Frame> TimedTapOn(Phone& phone, const std::string& path) {
  phone.Await(path, [&path] { return Phone::Look(path) && Phone::CanTap(*Phone::Look(path)); });
  return TimedTap(phone, Phone::CentreOf(*Phone::Look(path)));
}

/// Each frame from the tap on the back button until the gallery shows.
std::vector<Frame> Leave(Phone& phone) {
  std::vector<Frame> frames = TimedTapOn(phone, "Top Bar/Back");
  Append(frames, FramesUntilShown(phone, Scenes::MainMenu));
  return frames;
}

/// Where a picture's painting is kept.
std::string RecordKey(int id) { return JsonPartData::Key(id, NameOf(Scenes::Dorla)); }

int CountParts() {
  int parts = 0;
  for (const ColouringPartMassive& group : PuzzleController::instance()->currentPuzzle->defParts)
    parts += static_cast<int>(group.parts.size());
  return parts;
}

/// Checks that the open picture has the parts that the benchmark made it with.
void ExpectParts(int parts) {
  if (CountParts() != parts) throw Failure(fmt::format("The grid has {} parts, not {}", CountParts(), parts));
}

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

/// Pinches the picture `factor` times closer about the middle of the screen.
void ZoomIn(Phone& phone, float factor) {
  const float gap = Screen::width() / 8.0f;
  phone.Pinch(Phone::Middle(), gap, gap * factor, 0.5f);
  phone.Wait(0.5f);
}

/// A finger drags the picture to and fro; each frame in which it moves is timed, and its allocations counted.
/// `after_each` runs after each of those frames, before the next.
struct Panning {
  std::vector<double> frames;
  std::vector<double> outside_the_rasteriser;
  std::vector<double> allocations;
};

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
      const Vec3 seen_from = Camera::main()->node().position();
      const long before = HeapAllocations();
      const Frame frame = TimedStep(phone);
      panning.allocations.push_back(static_cast<double>(HeapAllocations() - before));
      panning.frames.push_back(frame.seconds);
      panning.outside_the_rasteriser.push_back(frame.outside_the_rasteriser());
      if (Camera::main()->node().position() == seen_from)
        throw Failure("The picture stood still while panned");
      if (after_each) after_each();
    }
    Input::FeedTouch(0, TouchPhase::Ended, to);
    phone.Step();
  }
  phone.CheckLog();
  return panning;
}

/// Runs a frame, and throws unless bare drawing of a fresh recording of the scene as that frame left it
/// gives the pixels that the frame drew.
void ExpectSamePixels(Phone& phone, BareDrawing& bare) {
  phone.Step();
  const Bitmap game = phone.LastFrame();
  bare.Draw(Drawing::Record());
  const Bitmap drawn = bare.ReadScreen();
  if (game.size() != drawn.size()) throw Failure("Bare drawing fills a screen of another size");
  const auto differing = std::ranges::mismatch(game.pixels(), drawn.pixels()).in1 - game.pixels().begin();
  if (differing != std::ssize(game.pixels()))
    throw Failure(fmt::format("Bare drawing differs from the game's at pixel {}", differing));
}

struct AgainstBare {
  double frame = 0;
  double bare = 0;
  Panning game;
};

/// The median panning frame of the game, and of bare drawing of each of those frames, in turn, so that a
/// machine busy with other work slows both alike. Bare drawing is handed a fresh recording of the scene as
/// each frame left it, which draws what that frame drew.
AgainstBare PanAgainstBare(Phone& phone, BareDrawing& bare) {
  // Whatever is made for the first frame at these samples, in either, is made before the timing, as is
  // what bare drawing's renderer would draw beforehand in its first frames; the game's has drawn it by now.
  ExpectSamePixels(phone, bare);
  bare.WarmUp();
  std::vector<double> bare_frames;
  Panning game = Pan(phone, [&] {
    const DrawList& drawn = Drawing::Record();
    bare_frames.push_back(Time([&] { bare.Draw(drawn); }));
  });
  return {.frame = Median(game.frames), .bare = Median(bare_frames), .game = std::move(game)};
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

/// Zooms in about the middle, as for painting, and chooses a colour that is in reach there.
void ZoomInAndChoose(Phone& phone, float factor) {
  ZoomIn(phone, factor);
  if (ColouringPartMassive* group = PartInReach(false).first) ChangeColouringPart(*group);
  phone.Wait(0.5f);
}

/// Each frame of each of `count` taps that paint a part, from the touch until the save has been written and
/// called back, and for `more_seconds` after.
std::vector<std::vector<Frame>> TapFrames(Phone& phone, int count = kTaps, float more_seconds = 0) {
  std::vector<std::vector<Frame>> taps;
  for (int tap = 0; tap < count; ++tap) {
    // The palette's button would choose the next colour once none of this one is left in reach.
    if (!PartInReach(true).second) {
      if (ColouringPartMassive* group = PartInReach(false).first) ChangeColouringPart(*group);
      phone.Wait(0.25f);
    }
    const std::optional<Vec2> place = PartInReach(true).second;
    if (!place) throw Failure("No part is left in reach to tap");
    const int frames =
        static_cast<int>((PointController::TapDelay + more_seconds) / Phone::kFrameSeconds) + 6;
    std::vector<Frame> frames_of_tap = TimedTap(phone, *place);
    Append(frames_of_tap, PlainFrames(phone, frames));
    taps.push_back(std::move(frames_of_tap));
  }
  phone.CheckLog();
  return taps;
}

/// The worst frame of each tap.
std::vector<double> WorstFrames(const std::vector<std::vector<Frame>>& taps) {
  std::vector<double> worst;
  for (const std::vector<Frame>& tap : taps) worst.push_back(Longest(Whole(tap)));
  return worst;
}

/// What each tap's frames did after their drawing, beyond what `plain` frames do then: the save, with its
/// thumbnail read back and encoded.
std::vector<double> SaveTimes(const std::vector<std::vector<Frame>>& taps, const std::vector<Frame>& plain) {
  std::vector<double> after;
  for (const Frame& frame : plain) after.push_back(frame.after_drawing);
  const double usual = Median(after);
  std::vector<double> saves;
  for (const std::vector<Frame>& tap : taps) {
    double save = 0;
    for (const Frame& frame : tap) save += frame.after_drawing - usual;
    saves.push_back(save);
  }
  return saves;
}

/// The time of each save after the `taps` that paint the parts after the first `painted` of `parts`. Where
/// they finish the picture, the time of the save that its completion makes follows, in `completion`. Only the
/// thumbnail is rasterised, as the picture opens: the saves read back that.
std::vector<double> SaveSeconds(Phone& phone, const std::vector<SaveInfo>& parts, int painted, int taps,
                                std::vector<double>* completion = nullptr) {
  if (painted > 0) {
    SavePainting(kLargeId, parts, painted);
  } else {
    Preferences::DeleteKey(RecordKey(kLargeId));
  }
  phone.SetDrawing(host::Rasterise::OnDemand);
  Open(phone, kLargeId);
  ZoomInAndChoose(phone, kTapZoom);
  phone.SetDrawing(host::Rasterise::Recording);
  const std::vector<Frame> plain = PlainFrames(phone, kIdleFrames);
  const bool finishes = painted + taps == std::ssize(parts);
  // A finished picture saves once more as its replay starts, after a pause of half a second.
  constexpr float kCompletionSeconds = 0.75f;
  std::vector<double> saves = SaveTimes(TapFrames(phone, taps), plain);
  if (finishes && completion) {
    const int frames = static_cast<int>(kCompletionSeconds / Phone::kFrameSeconds);
    Append(*completion, SaveTimes({PlainFrames(phone, frames)}, plain));
  }
  phone.SetDrawing(host::Rasterise::Nothing);
  if (finishes) {
    GoHome(phone);
  } else {
    Leave(phone);
  }
  // A save that costs next to nothing is as good as any other that does, and divides nothing by zero.
  constexpr double kLeastSeconds = 1e-5;
  for (double& save : saves) save = std::max(save, kLeastSeconds);
  return saves;
}

/// Whether the gallery shows, its fade has lifted and none of its tiles has work left for a coming frame.
bool GallerySettled() {
  const Ref<Klemo::ServiceFade> fade = Klemo::ServiceFade::Instance();
  const Ref<PuzzleButtonsManager> gallery = PuzzleButtonsManager::instance();
  return SceneLoader::GetCurrentScene() == Scenes::MainMenu && !SceneLoader::IsLoadingLevel() &&
         !(fade && fade->node().active_self()) && gallery && !gallery->busy();
}

/// From the tap on the finish panel's way home to a settled gallery, the worst frame of that, and a plain
/// frame of the gallery.
struct GalleryOpening {
  double seconds = 0;
  double worst_frame = 0;
  double plain_frame = 0;
};

/// Opens the picture of the first tile, which is finished, and goes home to a gallery whose `pictures` have
/// all been finished with `record`. The others are stored while the picture shows, so that only the opening
/// of the gallery reads them.
GalleryOpening OpenGallery(Phone& phone, int pictures, const std::string& record) {
  constexpr const char* kHome = "Bottom Bar/Home";
  const int first = GalleryPictures().front();
  Preferences::SetString(RecordKey(first), record);
  Open(phone, first);
  phone.Await(kHome, [] { return Phone::Look(kHome) && Phone::CanTap(*Phone::Look(kHome)); });
  for (int id = 0; id < pictures; ++id) Preferences::SetString(RecordKey(id), record);
  phone.SetDrawing(host::Rasterise::EveryFrame);
  phone.Wait(0.25f);
  std::vector<Frame> frames = TimedTapOn(phone, kHome);
  Append(frames, FramesUntil(phone, "a settled gallery", GallerySettled));
  const std::vector<double> seconds = Whole(frames);
  const double plain = Median(Whole(PlainFrames(phone, kIdleFrames)));
  phone.SetDrawing(host::Rasterise::Nothing);
  return {.seconds = std::accumulate(seconds.begin(), seconds.end(), 0.0),
          .worst_frame = Longest(seconds),
          .plain_frame = plain};
}

/// The figures on the line of `output` that begins with "probe ", as a probe prints them.
std::optional<Json> ProbeFigures(std::FILE* output) {
  std::optional<Json> figures;
  char line[4096];
  while (std::fgets(line, sizeof line, output)) {
    if (std::string_view(line).starts_with("probe ")) figures = Json::parse(line + 6);
  }
  return figures;
}

/// As on a new install, the driver has no shaders of an earlier run kept on the disk.
std::string Fresh(const std::string& command) { return "MESA_SHADER_CACHE_DISABLE=true " + command; }

/// Runs `command` in a process of its own to measure what is measured from a process's start, and returns
/// the figures that it prints. A probe that prints when its first frame was drawn is given the seconds since
/// it was started, from just before it was.
Json Probe(const std::string& command) {
  const double started = MonotonicSeconds();
  std::FILE* pipe = popen(Fresh(command).c_str(), "r");
  if (!pipe) throw Failure("Cannot run " + command);
  std::optional<Json> figures = ProbeFigures(pipe);
  if (pclose(pipe) != 0 || !figures) throw Failure("The probe " + command + " failed");
  if (figures->contains("first_frame_at"))
    (*figures)["since_start"] = (*figures)["first_frame_at"].get<double>() - started;
  return *figures;
}

/// This program again, as the game on a new install, with the probe `what`.
std::string GameProbe(const std::string& self, const std::string& what, const Setup& setup) {
  const std::string folder = setup.data_folder + "/" + what;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return fmt::format("'{}' --data '{}' --screen {}x{} bench --probe {}", self, folder, setup.screen.x,
                     setup.screen.y, what);
}

/// The bare window, a program of its own beside this one, at the game's size.
std::string BareWindow(const std::string& self, const Setup& setup) {
  return fmt::format("'{}' {}x{}", (fs::path(self).parent_path() / "bare_window").string(), setup.screen.x,
                     setup.screen.y);
}

/// The peak resident sizes of the game's memory probe and of the bare window, which is cleared each frame of
/// the game's probe's length for as long as that runs, beside it.
std::pair<double, double> PeakMemories(const std::string& self, const Setup& setup) {
  const std::string printed = setup.data_folder + "/bare-memory";
  const std::string bare_command =
      fmt::format("{} {} > '{}'", BareWindow(self, setup), kMemoryFrameSeconds, printed);
  // It clears until its input closes.
  std::FILE* bare = popen(Fresh(bare_command).c_str(), "w");
  if (!bare) throw Failure("Cannot run " + bare_command);
  const double game = Probe(GameProbe(self, "game-memory", setup))["peak_mb"];
  const int ended = pclose(bare);
  std::FILE* output = std::fopen(printed.c_str(), "r");
  const std::optional<Json> figures = output ? ProbeFigures(output) : std::nullopt;
  if (output) std::fclose(output);
  if (ended != 0 || !figures) throw Failure("The probe " + bare_command + " failed");
  return {game, (*figures)["peak_mb"].get<double>()};
}

void PrintProbe(const Json& figures) { fmt::print("probe {}\n", figures.dump()); }

/// The worst frame from the tap on the tile of the heaviest shipped picture until it shows, over a plain
/// frame of it, and what a plain frame of it draws.
Json OpenHeaviest(Phone& phone) {
  const int heaviest = ShippedByParts().front();
  Node& tile = BringTileIntoReach(phone, fmt::format("Tile{}", heaviest));
  phone.SetDrawing(host::Rasterise::EveryFrame);
  phone.Wait(0.5f);
  std::vector<Frame> frames = TimedTap(phone, Phone::CentreOf(tile));
  Append(frames, FramesUntilShown(phone, Scenes::Dorla));
  phone.Wait(0.5f);
  const double plain = Median(Whole(PlainFrames(phone, kIdleFrames)));
  const double worst = Longest(Whole(frames));
  return {{"open_worst_frame_vs_plain", worst / plain},
          {"open_worst_frame_ms", worst * 1000},
          {"open_picture", heaviest},
          {"triangles", phone.draw_statistics().triangles}};
}

}  // namespace

void RunProbe(Phone& phone, const std::string& what) {
  if (what == "game-first") {
    phone.SetDrawing(host::Rasterise::EveryFrame);
    phone.Launch();
    phone.Step();
    return PrintProbe({{"first_frame_at", MonotonicSeconds()}, {"peak_mb", PeakMegabytes()}});
  }
  if (what == "game-open") {
    // In a process of its own, so that nothing that it needs has been made by an earlier opening.
    phone.SetDrawing(host::Rasterise::Nothing);
    LaunchPastFirstRun(phone);
    return PrintProbe(OpenHeaviest(phone));
  }
  if (what != "game-memory") throw Failure("No probe is called " + what);
  phone.SetDrawing(host::Rasterise::EveryFrame);
  phone.frame_seconds = kMemoryFrameSeconds;
  LaunchPastFirstRun(phone);
  std::vector<int> pictures = ShippedByParts();
  pictures.resize(std::min<std::size_t>(pictures.size(), kPicturesLeft));
  for (const int id : pictures) {
    Open(phone, id);
    Leave(phone);
  }
  phone.Await("a settled gallery", GallerySettled);
  phone.Wait(0.5f);
  PrintProbe({{"peak_mb", PeakMegabytes()}});
}

void Bench(Phone& phone, const Setup& setup, const std::string& self) {
  const auto started = Clock::now();
  const auto mark = [&started](std::string_view what) {
    fmt::print(stderr, "bench: {:.1f} s, {}\n", Seconds(Clock::now() - started), what);
  };
  Json figures;
  const fs::path work = fs::path(setup.data_folder) / "bench";
  const fs::path shipped = CopyShipped(work / "shipped");
  PutGrid(shipped, kHugeId, kHugeParts);
  PutGrid(shipped, kLargeId, kLargeParts);
  PutGrid(shipped, kSmallId, kSmallParts);
  RewriteManifest(shipped);

  mark("made the grids");
  phone.facts().shipped_folder = shipped.string();
  phone.SetDrawing(host::Rasterise::Nothing);
  LaunchPastFirstRun(phone);

  mark("launched");
  // What panning frames spend outside the rasteriser, at three sizes of picture; and the frames that leave
  // the pictures, with nothing rasterised.
  std::map<int, double> logic;
  std::map<int, double> leave;
  std::vector<SaveInfo> parts;
  // The first picture that a process leaves costs more, once, whatever its size: it is left untimed, but
  // recorded as the timed ones are, so that what recording needs the first time is made then too.
  Open(phone, kSmallId);
  phone.SetDrawing(host::Rasterise::Recording);
  Leave(phone);
  phone.SetDrawing(host::Rasterise::Nothing);
  for (const auto& [id, count] :
       {std::pair(kSmallId, kSmallParts), std::pair(kLargeId, kLargeParts), std::pair(kHugeId, kHugeParts)}) {
    Open(phone, id);
    ExpectParts(count);
    if (count == kLargeParts) parts = PartsFromTheEdge();
    ZoomIn(phone, kPanZoom);
    phone.SetDrawing(host::Rasterise::EveryFrame);
    phone.Step();
    logic[count] = Median(Pan(phone).outside_the_rasteriser);
    phone.SetDrawing(host::Rasterise::Recording);
    leave[count] = Longest(Whole(Leave(phone)));
    phone.SetDrawing(host::Rasterise::Nothing);
  }
  figures["logic_1000_vs_100"] = logic[kLargeParts] / logic[kSmallParts];
  figures["logic_ms"] = logic[kLargeParts] * 1000;
  figures["leave_1000_vs_100"] = leave[kLargeParts] / leave[kSmallParts];
  figures["leave_ms"] = leave[kLargeParts] * 1000;
  figures["logic_10000_ms"] = logic[kHugeParts] * 1000;
  figures["leave_10000_ms"] = leave[kHugeParts] * 1000;

  mark("logic");
  // The whole frame against bare drawing of what it drew, at the most samples and at one, with half the
  // picture painted.
  SavePainting(kLargeId, parts, kPaintedBeforeTaps);
  // Drawn as it opens, as a picture always is in play, so that the thumbnail of the opening is read back.
  phone.SetDrawing(host::Rasterise::EveryFrame);
  Open(phone, kLargeId);
  ZoomIn(phone, kPanZoom);
  phone.Step();
  BareDrawing bare(Screen::size());
  const int quality = Quality::level();
  if (Quality::samples() != 4)
    throw Failure(fmt::format("The game draws with {} samples", Quality::samples()));
  const AgainstBare most = PanAgainstBare(phone, bare);
  figures["frame_vs_bare"] = most.frame / most.bare;
  figures["frame_ms"] = most.frame * 1000;
  figures["bare_frame_ms"] = most.bare * 1000;
  figures["pan_allocations"] = Median(most.game.allocations);
  Quality::SetLevel(0);
  if (Quality::samples() != 1)
    throw Failure(fmt::format("The lowest quality has {} samples", Quality::samples()));
  const AgainstBare single = PanAgainstBare(phone, bare);
  Quality::SetLevel(quality);
  figures["frame_vs_bare_1x"] = single.frame / single.bare;
  figures["frame_1x_ms"] = single.frame * 1000;
  figures["bare_frame_1x_ms"] = single.bare * 1000;

  mark("frames");
  // Taps with half the picture painted, closer still, a colour chosen and the numbers showing.
  phone.SetDrawing(host::Rasterise::Nothing);
  ZoomInAndChoose(phone, kTapZoom / kPanZoom);
  phone.SetDrawing(host::Rasterise::EveryFrame);
  phone.Wait(0.25f);
  // Plain frames before each tap and after the last, so that a machine whose load drifts moves both alike.
  std::vector<Frame> plain = PlainFrames(phone, kPlainFramesByTap);
  figures["draw_calls"] = phone.draw_statistics().draw_calls;
  std::vector<std::vector<Frame>> taps;
  for (int tap = 0; tap < kTaps; ++tap) {
    Append(taps, TapFrames(phone, 1));
    Append(plain, PlainFrames(phone, kPlainFramesByTap));
  }
  // The worst frame of all the taps.
  const double worst_tap = Longest(WorstFrames(taps));
  figures["tap_frame_vs_frame"] = worst_tap / Median(Whole(plain));
  figures["tap_frame_ms"] = worst_tap * 1000;
  figures["save_half_ms"] = Median(SaveTimes(taps, plain)) * 1000;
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
  phone.SetDrawing(host::Rasterise::Nothing);
  Leave(phone);

  mark("taps");
  // The saves after the first parts, and after the very last, which finishes the picture.
  const double first_save = Median(SaveSeconds(phone, parts, 0, kTaps));
  std::vector<double> last_saves;
  std::vector<double> completion_saves;
  for (int run = 0; run < kLastParts; ++run)
    Append(last_saves, SaveSeconds(phone, parts, kLargeParts - 1, 1, &completion_saves));
  const double last_save = Median(last_saves);
  figures["save_last_vs_first"] = last_save / first_save;
  figures["save_first_ms"] = first_save * 1000;
  figures["save_last_ms"] = last_save * 1000;
  figures["save_completion_ms"] = Median(completion_saves) * 1000;

  mark("saves");
  // Galleries whose pictures have all been finished, each as the large grid with the thumbnail of the taps.
  SavePainting(kLargeId, parts, kLargeParts, thumbnail);
  const std::string finished = Preferences::GetString(RecordKey(kLargeId));
  std::map<int, fs::path> catalogues;
  for (const int count : {kLargeGallery, kSmallGallery}) {
    catalogues[count] = CopyShipped(work / fmt::format("gallery{}", count));
    PutGallery(catalogues[count], count);
  }
  // Each size in turn with the other, so that a machine whose load drifts moves both alike.
  std::map<int, std::vector<GalleryOpening>> galleries;
  for (int run = 0; run < kGalleryRuns; ++run) {
    for (const int count : {kLargeGallery, kSmallGallery}) {
      phone.facts().shipped_folder = catalogues[count].string();
      for (int id = 0; id < kLargeGallery; ++id) Preferences::DeleteKey(RecordKey(id));
      phone.Launch();
      phone.AwaitScene(Scenes::MainMenu);
      galleries[count].push_back(OpenGallery(phone, count, finished));
      mark(fmt::format("a gallery of {}", count));
    }
  }
  const auto each = [&galleries](int count, double GalleryOpening::*figure) {
    std::vector<double> values;
    for (const GalleryOpening& opening : galleries[count]) values.push_back(opening.*figure);
    return values;
  };
  const double large = Median(each(kLargeGallery, &GalleryOpening::seconds));
  const double small = Median(each(kSmallGallery, &GalleryOpening::seconds));
  // The worst frame of all the openings of 500.
  const double worst = Longest(each(kLargeGallery, &GalleryOpening::worst_frame));
  const double plain_gallery = Median(each(kLargeGallery, &GalleryOpening::plain_frame));
  figures["gallery_500_vs_50"] = large / small;
  figures["gallery_worst_frame_vs_plain"] = worst / plain_gallery;
  figures["gallery_50_ms"] = small * 1000;
  figures["gallery_500_ms"] = large * 1000;
  figures["gallery_500_worst_frame_ms"] = worst * 1000;
  figures["gallery_500_plain_frame_ms"] = plain_gallery * 1000;
  phone.Quit();
  phone.facts().shipped_folder = host::ShippedFolder();

  mark("galleries");
  const Setup probes{.data_folder = work.string(), .screen = setup.screen};
  const Json opening = Probe(GameProbe(self, "game-open", probes));
  for (const auto& [key, value] : opening.items()) figures[key] = value;
  // In turn, as the frames are.
  std::vector<double> game_first;
  std::vector<double> bare_first;
  for (int run = 0; run < kFirstFrameRuns; ++run) {
    game_first.push_back(Probe(GameProbe(self, "game-first", probes))["since_start"]);
    bare_first.push_back(Probe(BareWindow(self, probes))["since_start"]);
  }
  figures["first_frame_vs_bare"] = Median(game_first) / Median(bare_first);
  figures["first_frame_ms"] = Median(game_first) * 1000;
  figures["bare_first_frame_ms"] = Median(bare_first) * 1000;
  mark("first frames");
  const auto [game_memory, bare_memory] = PeakMemories(self, probes);
  figures["memory_over_bare_mb"] = game_memory - bare_memory;
  figures["bare_memory_mb"] = bare_memory;
  figures["seconds"] = Seconds(Clock::now() - started);
  fmt::print("{}\n", figures.dump());
}

}  // namespace playtest
