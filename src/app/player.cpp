/*
 * Builds the desktop host around the game and drives it. Play opens the window, plugs an adapter
 * into each port that the game reaches the machine through, lays the settings over the shipped
 * ones, and only then installs and starts the application. RunFrames alternates between drawing
 * and waiting until the application asks to quit. The order in Play matters, as later steps use
 * the window's context, the log handler and the ports set up before them.
 */
#include "app/player.h"

#include <cstdio>
#include <random>

#include "app/install_game.h"
#include "host/ads/local_mediation.h"
#include "host/audio/openal_audio.h"
#include "host/desktop/desktop_device.h"
#include "host/desktop/frame_pacer.h"
#include "host/desktop/heap.h"
#include "host/desktop/sdl_window.h"
#include "host/graphics/gl_renderer.h"
#include "host/graphics/graphics_memory.h"
#include "host/graphics/sdl_image_codec.h"
#include "host/graphics/system_fonts.h"
#include "host/java/desktop_java.h"
#include "host/network/curl_http.h"
#include "host/services/local_services.h"
#include "host/storage/sqlite_preferences.h"
#include "host/storage/zip_archives.h"
#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/scene/resources.h"

namespace app {

using namespace platform;

namespace {

// The entry's type is the index into the labels, so their order must follow that of the enum. An
// error with a trace prints as "error: message (in trace)", and a plain message has no label.
void PrintEntry(const LogEntry& entry) {
  constexpr const char* kLabels[] = {"", "warning: ", "error: ", "exception: "};
  const std::string where = entry.trace.empty() ? "" : " (in " + entry.trace + ")";
  std::fprintf(stderr, "%s%s%s\n", kLabels[static_cast<int>(entry.type)], entry.message.c_str(),
               where.c_str());
}

/// What the options found, and what only the window's context can tell.
DeviceFacts FactsWithGraphics(const Options& options) {
  DeviceFacts facts = options.facts;
  facts.graphics_memory_megabytes = host::GraphicsMemoryMegabytes();
  return facts;
}

// Needs the window's context to exist already, because the graphics memory is asked for here.
void PlugAdapters(const Options& options, std::shared_ptr<host::SdlWindow> window) {
  Plug<DevicePort>(std::make_shared<host::DesktopDevice>(FactsWithGraphics(options)));
  Plug<WindowPort>(std::move(window));
  Plug<MediationPort>(std::make_shared<host::LocalMediation>());
  Plug<ImageCodecPort>(std::make_shared<host::SdlImageCodec>());
  Plug<FontPort>(std::make_shared<host::SystemFonts>());
  Plug<RendererPort>(std::make_shared<host::GlRenderer>());
  Plug<PreferencesPort>(std::make_shared<host::SqlitePreferences>(options.facts.data_folder));
  Plug<HttpPort>(std::make_shared<host::CurlHttp>(host::CurlHttp::Reach::Internet));
  Plug<ArchivePort>(std::make_shared<host::ZipArchives>());
  Plug<AudioPort>(host::OpenAlAudio::OpenSpeaker());
  // OpenSpeaker may give nothing, so the port is looked up after plugging to see whether there is
  // sound.
  if (!FindPort<AudioPort>()) Log::Info("There is no sound device, so the game is silent");
}

// While paused, the loop sleeps in AwaitEvents and neither runs nor presents a frame; the events
// it wakes for can end the pause or ask to quit.
void RunFrames(Application& application, host::SdlWindow& window) {
  host::FramePacer pacer;
  while (!application.quit_requested()) {
    if (application.paused()) {
      window.AwaitEvents();
      pacer = {};  // time in the background is no frame
    } else {
      application.RunFrame(pacer.AwaitFrame());
      window.Present();
    }
  }
}

}  // namespace

void Play(const Options& options) {
  host::KeepLargeBlocksApart();
  // The window comes first and goes last: all that is drawn with lives in its context.
  const auto window = std::make_shared<host::SdlWindow>(options.facts.product_name, options.screen);
  Application application;
  // Attached before the adapters are plugged, so that what they log, such as the missing sound
  // device, is printed.
  Log::OnEntry() += &PrintEntry;
  Random::Seed(std::random_device()());
  PlugAdapters(options, window);
  const auto java = std::make_shared<host::DesktopJava>(options.facts.language);
  Plug<JavaPort>(java);
  // The services are given a reference to the Java object, which is declared first and so is
  // destroyed after them.
  const host::LocalServices services(options.services, *java);
  // Laid over before any installer or startup hook runs. ParseOptions has already made sure that
  // the text is a JSON object, and "{}" changes nothing.
  Resources::OverrideSettings(Json::parse(options.settings));

  InstallGame(application);
  application.Start();
  RunFrames(application, *window);
  application.Quit();
}

}  // namespace app
