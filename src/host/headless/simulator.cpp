/*
 * Runs an application without a display. `PowerOn` builds it and plugs in its adapters, `Step`
 * drives it frame by frame, and `Kill` takes it down. Gestures feed the input and then step, so
 * they move the clock as well. The device, window, network, fonts and renderer are shared by all
 * launches, while the other adapters are made afresh for each. `PowerOn` must come before whatever
 * steps, since `Step` uses the application unchecked.
 */
#include "host/headless/simulator.h"

#include "host/audio/openal_audio.h"
#include "host/desktop/heap.h"
#include "host/graphics/sdl_image_codec.h"
#include "host/storage/folders.h"
#include "host/storage/sqlite_preferences.h"
#include "host/storage/zip_archives.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/ports/audio_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace host {

using namespace platform;

namespace {

// Rounds up to whole frames, with a little slack for rounding errors: 0.25 s at 60 frames a second
// is 15 frames even if the division gives slightly more, while 0.26 s (15.6) is 16.
int FramesIn(float seconds, float frame_seconds) {
  return static_cast<int>(std::ceil(seconds / frame_seconds - 0.001f));
}

std::string PathOf(const Node& node) {
  return node.parent() ? PathOf(*node.parent()) + "/" + node.name() : node.name();
}

/// Why a tap on the node would miss it; empty if it would not.
std::string Obstacle(Node& node) {
  // The first test that fails gives the reason. The ray is cast last, as it needs an event system
  // and a point on the screen.
  if (!node.active_in_hierarchy()) return "it is inactive";
  if (!EventSystem::current()) return "no event system is active";
  const Vec2 centre = Simulator::CentreOf(node);
  if (!Rect{{}, Screen::size()}.Contains(centre)) return "it is off the screen";
  const Ref<Node> top = EventSystem::Raycast(centre);
  if (!top) return "nothing takes touches there";
  return top->IsWithin(node) ? "" : fmt::format("the touch would land on \"{}\"", PathOf(*top));
}

}  // namespace

Simulator::Simulator(const std::string& folder) {
  KeepLargeBlocksApart();
  facts().shipped_folder = ShippedFolder();
  facts().data_folder = folder;
  facts().cache_folder = folder + "/cache";
}

Application& Simulator::PowerOn() {
  // The old application must be gone before the new one is constructed; assigning to `app_` alone
  // would let both exist for a moment.
  Kill();
  app_ = std::make_unique<Application>();
  Log::OnEntry() += {this, &Simulator::Record};
  // Each launch takes the next seed: 1, then 2, and so on. Set `seed` before `PowerOn` to repeat a
  // launch.
  Random::Seed(seed++);
  Plug<DevicePort>(device_);
  Plug<WindowPort>(window_);
  Plug<PreferencesPort>(std::make_shared<SqlitePreferences>(facts().data_folder));
  Plug<HttpPort>(network_);
  Plug<ArchivePort>(std::make_shared<ZipArchives>());
  Plug<JavaPort>(std::make_shared<DesktopJava>(facts().language));
  Plug<MediationPort>(std::make_shared<LocalMediation>());
  Plug<ImageCodecPort>(std::make_shared<SdlImageCodec>());
  Plug<FontPort>(fonts_);
  Plug<RendererPort>(renderer_);
  // Comes after the Java port is plugged in, because `java()` looks it up there.
  services_ = std::make_unique<LocalServices>(conditions_, java());
  return *app_;
}

void Simulator::Quit() {
  if (app_) app_->Quit();
  Kill();
}

void Simulator::Kill() {
  if (!app_) return;
  // A launch at 10:00:00 that ran for 90 seconds leaves 10:01:30 here, so the calendar never jumps
  // back between launches.
  device_->launched_at = device_->UtcNow();  // the next launch counts its frames from 0
  services_.reset();
  app_.reset();
}

// Throws `std::bad_cast` if another kind of adapter has been plugged in.
DesktopJava& Simulator::java() { return dynamic_cast<DesktopJava&>(GetPort<JavaPort>()); }

LocalMediation& Simulator::adverts() { return dynamic_cast<LocalMediation&>(Mediation()); }

void Simulator::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // Waiting here keeps the frame in which an answer arrives independent of the machine's speed.
    network_->AwaitAnswers();
    app_->RunFrame(frame_seconds);
  }
}

void Simulator::RunFor(float seconds) { Step(FramesIn(seconds, frame_seconds)); }

// Asks `done` before the first frame and after each one, so 600 frames allow 601 questions, and 0
// seconds still allows one.
bool Simulator::RunUntil(const std::function<bool()>& done, float seconds) {
  for (int frames_left = FramesIn(seconds, frame_seconds); !done(); Step()) {
    if (frames_left-- == 0) return false;
  }
  return true;
}

std::vector<float> Simulator::Listen(float seconds) {
  const auto loudspeaker = OpenAlAudio::OpenLoopback();
  Plug<AudioPort>(loudspeaker);
  AudioSource::PresentAll();
  std::vector<float> samples;
  for (int frames_left = FramesIn(seconds, frame_seconds); frames_left > 0; --frames_left) {
    // Mixes one frame's length of sound before each step: 735 samples at 60 frames a second.
    loudspeaker->Mix(frame_seconds, samples);
    Step();
  }
  Plug<AudioPort>(nullptr);
  return samples;
}

float Simulator::Loudness(float seconds) {
  float peak = 0;
  for (const float sample : Listen(seconds)) peak = std::max(peak, std::abs(sample));
  return peak;
}

Bitmap Simulator::Screenshot() {
  // Relies on the order of the modes: `Nothing` and `Recording` rise to `OnDemand`, and
  // `EveryFrame` stays.
  renderer_->mode = std::max(renderer_->mode, Rasterise::OnDemand);
  return renderer_->Screenshot();
}

void Simulator::Screenshot(const std::string& path) {
  if (!Files::Write(path, Screenshot().EncodePng())) throw std::runtime_error("Cannot write " + path);
}

// With no time between them, the touch begins in one frame and ends in the next.
void Simulator::Tap(Vec2 position) { Trace({{position, position}}, 0); }

void Simulator::Drag(Vec2 from, Vec2 to, float seconds) { Trace({{from, to}}, seconds); }

// The fingers lie level, half the gap to each side. Around x = 360, gaps from 100 to 300 move them
// from 310 and 410 to 210 and 510.
void Simulator::Pinch(Vec2 centre, float from_gap, float to_gap, float seconds) {
  const Vec2 from(from_gap / 2, 0);
  const Vec2 to(to_gap / 2, 0);
  Trace({{centre - from, centre - to}, {centre + from, centre + to}}, seconds);
}

void Simulator::Press(KeyCode key) {
  // Down and up get a frame each, so the application sees the key held for one frame.
  for (const bool down : {true, false}) {
    Input::FeedKey(key, down);
    Step();
  }
}

void Simulator::Type(const std::string& text) {
  Input::FeedText(text);
  Step();
}

Vec2 Simulator::CentreOf(Node& node) {
  // A node without a rectangle is taken at its own origin.
  return LocalToScreen(node, node.find_rect() ? node.rect().rect().centre() : Vec2(0));
}

bool Simulator::CanTap(Node& node) { return Obstacle(node).empty(); }

void Simulator::Tap(Node& node) {
  if (const std::string obstacle = Obstacle(node); !obstacle.empty()) {
    throw std::runtime_error(fmt::format("\"{}\" cannot be tapped: {}", PathOf(node), obstacle));
  }
  Tap(CentreOf(node));
}

// Feeds all fingers before each step, so they move in the same frame. A stroke of 0.25 s takes 17
// frames at 60 a second: one to begin, 15 to move and one to end. The last move already reaches
// the end point.
void Simulator::Trace(const std::vector<Stroke>& fingers, float seconds) {
  const auto show = [&](TouchPhase phase, float progress) {
    for (int id = 0; const Stroke& stroke : fingers) {
      Input::FeedTouch(id++, phase, Lerp(stroke.from, stroke.to, progress));
    }
    Step();
  };
  show(TouchPhase::Began, 0);
  for (int frame = 1, frames = FramesIn(seconds, frame_seconds); frame <= frames; ++frame) {
    show(TouchPhase::Moved, static_cast<float>(frame) / frames);
  }
  show(TouchPhase::Ended, 1);
}

}  // namespace host
