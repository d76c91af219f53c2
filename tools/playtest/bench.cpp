#include <GLES3/gl3.h>
#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "bake/data/bundle.h"
#include "bake/files.h"
#include "bake/picture/picture_step.h"
#include "bake/picture/picture_template.h"
#include "game/core/app_loader.h"
#include "game/core/hub.h"
#include "game/painting/json_part_data.h"
#include "game/painting/point_controller.h"
#include "game/painting/puzzle_controller.h"
#include "game/picture/puzzle_part.h"
#include "host/graphics/context_attributes.h"
#include "host/graphics/gl_target.h"
#include "host/storage/folders.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/quality.h"
#include "platform/ports/preferences.h"
#include "platform/ports/window.h"
#include "platform/ui/event_system.h"
#include "playtest/commands.h"
#include "playtest/gallery.h"
#include "playtest/heap_count.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;
using namespace Tintaro;

// Shipped pictures whose bundles the generated ones stand in for.
constexpr int kLargeId = 19;
constexpr int kSmallId = 18;
constexpr int kLargeParts = 1000;
constexpr int kSmallParts = 100;
constexpr int kSmallGallery = 50;
constexpr int kLargeGallery = 500;
constexpr int kPicturesLeft = 10;
constexpr int kPanFrames = 30;
constexpr int kTaps = 5;
constexpr int kIdleFrames = 15;
constexpr int kFirstFrameRuns = 3;
constexpr const char* kBundles = "streaming/AndroidBundles";
constexpr const char* kManifest = "AndroidBundles";
constexpr std::array kColours = {"#E5484D", "#F76B15", "#FFC53D", "#46A758", "#12A594", "#0090FF", "#3E63DD",
                                 "#8E4EC6", "#D6409F", "#A18072", "#FF8DCC", "#86EAD4", "#BDEE63", "#FFE629",
                                 "#70B8FF", "#9B9EF0", "#C2A499", "#F5D90A", "#3DD68C", "#E54666"};

double Seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
  return values[values.size() / 2];
}

template <class F>
double Time(F&& work) {
  const auto start = Clock::now();
  work();
  return Seconds(Clock::now() - start);
}

/// A sheet covered by a grid of `parts` rectangles, in twenty colours.
std::string GridDrawing(int parts) {
  const int columns = static_cast<int>(std::lround(std::sqrt(parts * 1000.0 / 1200)));
  const int rows = (parts + columns - 1) / columns;
  const double width = 1000.0 / columns;
  const double height = 1200.0 / rows;
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1200">)";
  svg += R"(<rect x="0" y="0" width="1000" height="1200" fill="#C2A499"/>)";
  for (int part = 1; part < parts; ++part) {
    svg += fmt::format(R"(<rect x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}" fill="{}"/>)",
                       (part % columns) * width + 1, (part / columns) * height + 1, width - 2, height - 2,
                       kColours[(part * 7) % kColours.size()]);
  }
  return svg + "</svg>";
}

/// Bakes a grid in place of the bundle of a shipped picture.
void PutGrid(const fs::path& shipped, int id, int parts) {
  const fs::path drawing = shipped / fmt::format("grid{}.svg", parts);
  std::ofstream(drawing) << GridDrawing(parts);
  const std::string bundle = fmt::format("dorla{}", id);
  const bake::BakedPicture picture = bake::BakePicture(drawing);
  bake::WriteFiles(shipped / kBundles,
                   {{bundle, bake::Pack(bake::MakePictureBundle(bundle, picture.contents))}});
}

/// The manifest names the hash of every bundle.
void RewriteManifest(const fs::path& shipped) {
  Json hashes = Json::object();
  for (const fs::directory_entry& entry : fs::directory_iterator(shipped / kBundles)) {
    const std::string name = entry.path().filename().string();
    if (name != kManifest) hashes[name] = bake::ContentHash(bake::ReadFile(entry.path()));
  }
  const Json manifest{{"bundles", hashes}};
  bake::WriteFiles(shipped / kBundles,
                   {{kManifest, bake::Pack({{"AssetBundleManifest.json", manifest.dump(1) + '\n'}})}});
}

/// A gallery of `count` pictures, repeating the shipped ones.
void PutGallery(const fs::path& shipped, int count) {
  const fs::path resources = shipped / "resources/Tintaro";
  Json catalogue = Json::parse(bake::ReadFile(resources / "Catalogue.json"));
  const Json shipped_pictures = catalogue["pictures"];
  Json pictures = Json::array();
  for (int id = 0; id < count; ++id) {
    const int model = id % static_cast<int>(shipped_pictures.size());
    Json picture = shipped_pictures[model];
    picture["id"] = id;
    pictures.push_back(picture);
    const fs::path blank = resources / fmt::format("Blanks/{}.png", id);
    if (!fs::exists(blank)) fs::copy_file(resources / fmt::format("Blanks/{}.png", model), blank);
  }
  catalogue["pictures"] = pictures;
  std::ofstream(resources / "Catalogue.json") << catalogue.dump(1);
}

fs::path CopyShipped(const fs::path& to) {
  fs::remove_all(to);
  fs::create_directories(to.parent_path());
  fs::copy(host::ShippedFolder(), to, fs::copy_options::recursive);
  return to;
}

long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
  }
  return 0;
}

/// A plain GL program that draws what a frame of the game drew: the same vertices, pass by pass with the same
/// views and clears, into targets with the same samples. It has one colour shader, and one draw for each run
/// of triangles that blend alike.
class BareDrawing {
 public:
  explicit BareDrawing(Size size) : window_(OpenWindow(size)) {
    if (!window_) throw Failure(std::string("No bare window: ") + SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) throw Failure(std::string("No bare context: ") + SDL_GetError());
    GLint alpha_bits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alpha_bits);
    window_has_alpha_ = alpha_bits > 0;
    program_ = glCreateProgram();
    Attach(
        GL_VERTEX_SHADER,
        "#version 300 es\nlayout(location=0) in vec2 p; layout(location=1) in vec4 c; uniform vec4 view;"
        "out vec4 v; void main() { gl_Position = vec4((p - view.xy) / view.zw * 2.0 - 1.0, 0, 1); v = c; }");
    Attach(GL_FRAGMENT_SHADER,
           "#version 300 es\nprecision mediump float; in vec4 v; out vec4 o; void main() { o = v; }");
    glLinkProgram(program_);
    view_ = glGetUniformLocation(program_, "view");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  ~BareDrawing() {
    targets_.clear();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
  }

  void Draw(const DrawList& list) {
    SDL_GL_MakeCurrent(window_, context_);
    glUseProgram(program_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size_bytes()),
                 list.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices().size_bytes()),
                 list.indices().data(), GL_STREAM_DRAW);
    using Vertex = DrawList::Vertex;
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    host::GlTarget* screen = nullptr;
    for (const DrawList::Pass& pass : list.passes()) {
      host::GlTarget& target = TargetFor(pass);
      target.Bind();
      if (pass.clear) {
        glClearColor(pass.clear->r, pass.clear->g, pass.clear->b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
      }
      glUniform4f(view_, pass.view.min.x, pass.view.min.y, pass.view.width(), pass.view.height());
      DrawRuns(list.batches().subspan(pass.first_batch, pass.batch_count));
      if (pass.target) target.Resolve();
      screen = pass.target ? nullptr : &target;
    }
    if (screen) screen->Present();
    SDL_GL_SwapWindow(window_);
    glFinish();
  }

 private:
  /// With the driver and context that the game's offscreen drawing asks for.
  static SDL_Window* OpenWindow(Size size) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      SDL_InitSubSystem(SDL_INIT_VIDEO);
      host::AskForRendererContext();
      SDL_GL_LoadLibrary(nullptr);  // kept to the end, so that a leak report can still name the driver
    }
    return SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  }

  void Attach(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
  }

  host::GlTarget& TargetFor(const DrawList::Pass& pass) {
    const int samples = Quality::samples();
    auto& target = targets_[{pass.target != nullptr, pass.pixels.x, pass.pixels.y}];
    if (!target || !target->Matches(pass.pixels, samples))
      target = std::make_unique<host::GlTarget>(pass.pixels, samples, pass.target || window_has_alpha_);
    return *target;
  }

  /// Masks are drawn too, as colour: they are part of the same vertices.
  static void DrawRuns(std::span<const DrawList::Batch> batches) {
    for (auto run = batches.begin(); run != batches.end();) {
      const bool blended = run->features & DrawList::kBlended;
      auto end = run;
      std::uint32_t count = 0;
      for (; end != batches.end() && ((end->features & DrawList::kBlended) != 0) == blended; ++end)
        count += end->index_count;
      (blended ? glEnable : glDisable)(GL_BLEND);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(run->first_index * sizeof(std::uint32_t)));
      run = end;
    }
  }

  SDL_Window* window_;
  SDL_GLContext context_ = nullptr;
  bool window_has_alpha_ = false;
  GLuint program_ = 0;
  GLint view_ = -1;
  GLuint vao_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  std::map<std::tuple<bool, int, int>, std::unique_ptr<host::GlTarget>> targets_;
};

/// Launches a game whose gallery has shown its first-run finger already.
void LaunchPastFirstRun(Phone& phone) {
  phone.Launch();
  Preferences::SetInt("IsMenuTutorialShowed", 1);
  phone.Step();
  phone.Launch();
}

/// Taps the picture's tile in the gallery.
void Open(Phone& phone, int id) {
  OpenTile(phone, fmt::format("Tile{}", id));
  phone.AwaitScene(Klemo::Scenes::Dorla);
}

void Leave(Phone& phone) {
  phone.TapOn("Top Bar/Back");
  phone.AwaitScene(Klemo::Scenes::MainMenu);
}

/// Where a picture's painting is kept.
std::string RecordKey(int id) { return JsonPartData::Key(id, NameOf(Klemo::Scenes::Dorla)); }

/// Seconds of each frame while a finger pans the picture to and fro. `after_each` runs after each drag.
std::vector<double> PanFrames(Phone& phone, const std::function<void()>& after_each = nullptr) {
  std::vector<double> frames;
  const Vec2 middle = Phone::Middle();
  const Vec2 reach(Screen::width() / 4.0f, Screen::height() / 8.0f);
  // A drag runs a frame for the touch, one for each move, and one for the lift.
  constexpr int kMoves = 2;
  for (int frame = 0; frame < kPanFrames; frame += kMoves + 2) {
    const Vec2 to = middle + reach * (frame % (2 * (kMoves + 2)) == 0 ? 1.0f : -1.0f);
    const auto start = Clock::now();
    phone.Drag(middle, to, kMoves * Phone::kFrameSeconds);
    frames.push_back(Seconds(Clock::now() - start) / (kMoves + 2));
    if (after_each) after_each();
  }
  return frames;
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

void ZoomIn(Phone& phone) {
  phone.Pinch(Phone::Middle(), Screen::width() / 8.0f, Screen::width() * 0.9f, 0.5f);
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
    if (!place) break;
    // A tap is two frames: the finger down and up.
    double longest = Time([&] { phone.Tap(*place); }) / 2;
    const int frames = static_cast<int>(4 * PointController::TapDelay / Phone::kFrameSeconds) + 4;
    for (int frame = 0; frame < frames; ++frame) longest = std::max(longest, Time([&] { phone.Step(); }));
    worst.push_back(longest);
  }
  return worst;
}

std::vector<double> PlainFrames(Phone& phone, int count) {
  std::vector<double> frames;
  for (int frame = 0; frame < count; ++frame) frames.push_back(Time([&] { phone.Step(); }));
  return frames;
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
  if (what == "game-memory") {
    // Only the frame that shows each picture is drawn, to keep the run short.
    phone.SetDrawing(host::Rasterise::Nothing);
    LaunchPastFirstRun(phone);
    phone.AwaitScene(Klemo::Scenes::MainMenu);
    std::vector<int> pictures = GalleryPictures();
    pictures.resize(std::min<std::size_t>(pictures.size(), kPicturesLeft));
    for (const int id : pictures) {
      Open(phone, id);
      phone.SetDrawing(host::Rasterise::EveryFrame);
      phone.Step();
      phone.SetDrawing(host::Rasterise::Nothing);
      Leave(phone);
    }
    return fmt::print("probe 0 {}\n", PeakKilobytes() / 1024.0);
  }
  phone.SetDrawing(host::Rasterise::EveryFrame);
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
  LaunchPastFirstRun(phone);
  phone.AwaitScene(Klemo::Scenes::MainMenu);

  mark("launched");
  // Logic alone, at two sizes of picture.
  phone.SetDrawing(host::Rasterise::Nothing);
  Open(phone, kSmallId);
  const double logic_small = Median(PanFrames(phone));
  Leave(phone);
  Open(phone, kLargeId);
  const double logic_large = Median(PanFrames(phone));
  figures["logic_1000_vs_100"] = logic_large / logic_small;

  mark("logic");
  // The whole frame against bare drawing of what it drew.
  phone.SetDrawing(host::Rasterise::EveryFrame);
  // Turn about, so that a machine busy with other work slows both alike.
  BareDrawing bare(Screen::size());
  std::vector<double> bare_frames;
  const double frame = Median(PanFrames(phone, [&] {
    const DrawList& drawn = Drawing::Record();
    bare_frames.push_back(Time([&] { bare.Draw(drawn); }));
  }));
  figures["frame_vs_bare"] = frame / Median(bare_frames);
  figures["frame_ms"] = frame * 1000;
  figures["bare_frame_ms"] = Median(bare_frames) * 1000;
  figures["logic_ms"] = logic_large * 1000;
  const int quality = Quality::level();
  Quality::SetLevel(0);
  figures["frame_single_sample_ms"] = Median(PanFrames(phone)) * 1000;
  Quality::SetLevel(quality);

  mark("frames");
  // Taps, with a colour chosen and the numbers showing.
  ZoomIn(phone);
  if (ColouringPartMassive* group = PartInReach(false).first) ChangeColouringPart(*group);
  phone.Wait(0.5f);
  const double plain = Median(PlainFrames(phone, kIdleFrames));
  figures["draw_calls"] = phone.draw_statistics().draw_calls;
  const std::vector<double> taps = TapFrames(phone);
  figures["taps"] = taps.size();
  figures["tap_frame_vs_frame"] = Median(taps) / plain;

  mark("taps");
  // The heap while nothing happens.
  phone.Wait(0.25f);
  std::vector<double> idle;
  for (int step = 0; step < kIdleFrames; ++step) {
    const long before = HeapAllocations();
    phone.Step();
    idle.push_back(static_cast<double>(HeapAllocations() - before));
  }
  figures["idle_allocations"] = Median(idle);
  const long before_leaving = HeapAllocations();
  Leave(phone);
  mark(fmt::format("{} allocations while leaving the picture", HeapAllocations() - before_leaving));

  mark("idle");
  // The heaviest shipped picture: the one with the largest bundle.
  int heaviest = 0;
  std::uintmax_t largest = 0;
  for (int id = 0; fs::exists(host::ShippedFolder() + fmt::format("/{}/dorla{}", kBundles, id)); ++id) {
    const std::uintmax_t bytes =
        fs::file_size(host::ShippedFolder() + fmt::format("/{}/dorla{}", kBundles, id));
    if (bytes > largest && id != kLargeId && id != kSmallId)
      std::tie(heaviest, largest) = std::pair(id, bytes);
  }
  phone.SetDrawing(host::Rasterise::Nothing);
  Open(phone, heaviest);
  phone.SetDrawing(host::Rasterise::EveryFrame);
  phone.Step();
  figures["triangles"] = phone.draw_statistics().triangles;
  figures["triangles_picture"] = heaviest;
  Leave(phone);

  mark("triangles");
  // Galleries, up to the first frame drawn once the menu has settled.
  // Each of their pictures has been started: it has the painting, with its thumbnail, of the one tapped
  // above.
  const std::string painting = Preferences::GetString(RecordKey(kLargeId));
  if (painting.empty()) throw Failure("The taps left no painting to start the gallery's pictures with");
  std::map<int, double> gallery;
  for (const int count : {kSmallGallery, kLargeGallery}) {
    const fs::path copy = CopyShipped(work / fmt::format("gallery{}", count));
    PutGallery(copy, count);
    phone.facts().shipped_folder = copy.string();
    for (int id = 0; id < count; ++id) Preferences::SetString(RecordKey(id), painting);
    phone.Quit();
    gallery[count] = Time([&] {
      phone.SetDrawing(host::Rasterise::Nothing);
      phone.Launch();
      phone.AwaitScene(Klemo::Scenes::MainMenu);
      phone.SetDrawing(host::Rasterise::EveryFrame);
      phone.Step();
    });
  }
  figures["gallery_500_vs_50"] = gallery[kLargeGallery] / gallery[kSmallGallery];
  phone.facts().shipped_folder = host::ShippedFolder();

  mark("galleries");
  const Setup probes{.data_folder = work.string(), .screen = setup.screen};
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
