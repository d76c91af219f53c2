#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/ads/local_mediation.h"
#include "host/graphics/offscreen_renderer.h"
#include "host/graphics/system_fonts.h"
#include "host/headless/headless_device.h"
#include "host/java/desktop_java.h"
#include "host/network/curl_http.h"
#include "host/services/local_services.h"
#include "platform/application.h"
#include "platform/core/log.h"
#include "platform/ports/input.h"

namespace host {

/// A phone without a display, on the test clock: it launches an application, steps its frames and touches
/// its screen. The device and its data outlive each launch. Tests and the play tester are built on it.
class Simulator : public platform::Object {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  /// Keeps its data and cache below `folder`.
  explicit Simulator(const std::string& folder);

  /// Makes a new application and plugs in the adapters. Install what is wanted, then `Start` it.
  platform::Application& PowerOn();
  void Quit();
  /// Ends the application without telling it.
  void Kill();

  platform::Application& app() { return *app_; }
  bool running() const { return app_ != nullptr; }
  HeadlessDevice& device() { return *device_; }
  platform::DeviceFacts& facts() { return device_->known; }
  HeadlessWindow& window() { return *window_; }
  /// It reaches loopback only, and no frame begins before it has answered or stalled.
  CurlHttp& network() { return *network_; }
  /// That of this launch.
  DesktopJava& java();
  /// Also that of this launch.
  LocalMediation& adverts();
  /// How the outside services behave. They answer on a fixed frame unless they are told to use a thread.
  ServiceConditions& services() { return conditions_; }
  /// That of this launch.
  ServiceWorker& service_worker() { return services_->worker(); }
  /// All that was logged, over every launch.
  std::vector<platform::LogEntry>& log() { return log_; }

  void Step(int frames = 1);
  void RunFor(float seconds);
  /// Steps until `done`, and returns false if that takes longer than `seconds` on the test clock.
  bool RunUntil(const std::function<bool()>& done, float seconds = 10);
  /// Moves the calendar on without running frames.
  void Skip(platform::TimeSpan span) { device_->launched_at = device_->launched_at + span; }

  /// Runs frames and returns what the loudspeaker gave out meanwhile, as 44,100 samples a second in one
  /// channel. Sound is mixed only then, but it moves on all the time.
  std::vector<float> Listen(float seconds);
  /// The highest peak of `Listen`, from 0 to 1.
  float Loudness(float seconds);

  void SetDrawing(Rasterise mode) { renderer_->mode = mode; }
  /// Draws the game as it stands, without running a frame. Drawing is at least on demand from then on.
  platform::Bitmap Screenshot();
  /// The same, as a PNG file. Throws if it cannot be written.
  void Screenshot(const std::string& path);
  /// The screen as the last frame or screenshot that drew it left it. Throws if none did.
  platform::Bitmap LastFrame() { return renderer_->LastFrame(); }
  /// Of the frame or screenshot that was rasterised last.
  DrawStatistics draw_statistics() const { return renderer_->statistics(); }
  /// When the last frame that drew handed its draw list to the renderer, and when its pixels were there.
  std::chrono::steady_clock::time_point handed_over_at() const { return renderer_->handed_over_at(); }
  std::chrono::steady_clock::time_point drawn_at() const { return renderer_->drawn_at(); }

  // Gestures, in screen pixels. Each runs the frames that it takes.
  void Tap(platform::Vec2 position);
  void Drag(platform::Vec2 from, platform::Vec2 to, float seconds = 0.25f);
  void Pinch(platform::Vec2 centre, float from_gap, float to_gap, float seconds = 0.25f);
  void Press(platform::KeyCode key);
  void Type(const std::string& text);

  /// Where the centre of a node of a canvas is on the screen.
  static platform::Vec2 CentreOf(platform::Node& node);
  /// Whether a touch there would reach the node, or something within it.
  static bool CanTap(platform::Node& node);
  /// Taps there. Throws, naming what is in the way, unless `CanTap`.
  void Tap(platform::Node& node);

  std::uint64_t seed = 1;
  /// How long each frame that follows lasts, as a slower or faster phone's would.
  float frame_seconds = kFrameSeconds;

 private:
  struct Stroke {
    platform::Vec2 from;
    platform::Vec2 to;
  };

  void Trace(const std::vector<Stroke>& fingers, float seconds);
  void Record(const platform::LogEntry& entry) { log_.push_back(entry); }

  std::shared_ptr<HeadlessDevice> device_ = std::make_shared<HeadlessDevice>();
  std::shared_ptr<HeadlessWindow> window_ = std::make_shared<HeadlessWindow>();
  std::shared_ptr<CurlHttp> network_ = std::make_shared<CurlHttp>(CurlHttp::Reach::LoopbackOnly);
  std::shared_ptr<SystemFonts> fonts_ = std::make_shared<SystemFonts>();
  std::shared_ptr<OffscreenRenderer> renderer_ = std::make_shared<OffscreenRenderer>();
  std::vector<platform::LogEntry> log_;
  ServiceConditions conditions_;
  std::unique_ptr<platform::Application> app_;
  std::unique_ptr<LocalServices> services_;
};

}  // namespace host
