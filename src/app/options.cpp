/*
 * Turns the command line into Options. ParseOptions starts from what the desktop reports, and
 * Describe binds each option to a small reader that overwrites its part of that. Readers refuse a
 * bad value by throwing std::invalid_argument, which passes through the parser and is caught in
 * ParseOptions, where the hint about the help is added. ParseScreen can also be called by itself,
 * and then its message comes without the hint.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "host/desktop/desktop_device.h"
#include "host/desktop/languages.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/text.h"

namespace app {

using namespace platform;

namespace {

constexpr int kMinSide = 100;
constexpr int kMaxSide = 8192;
/// The shipped settings together take some tens of kilobytes.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

constexpr std::pair<std::string_view, RuntimePlatform> kPlatforms[] = {
    {"android", RuntimePlatform::Android}, {"ios", RuntimePlatform::IOS},
    {"linux", RuntimePlatform::Linux},     {"windows", RuntimePlatform::Windows},
    {"macos", RuntimePlatform::MacOS},
};

// Sets both folders, so this option alone makes up for a missing home folder: "/tmp/p" gives
// "/tmp/p" and "/tmp/p/cache".
void ReadData(const std::string& folder, Options& options) {
  if (folder.empty()) throw std::invalid_argument("--data takes a folder");
  options.facts.data_folder = folder;
  options.facts.cache_folder = folder + "/cache";
}

void ReadScreen(const std::string& text, Options& options) { options.screen = ParseScreen(text); }

void ReadPlatform(const std::string& text, Options& options) {
  for (const auto& [name, platform] : kPlatforms) {
    if (!EqualsIgnoringCase(name, text)) continue;
    options.facts.platform = platform;
    return;
  }
  // Reached only if no name matched, since a match returns from within the loop.
  throw std::invalid_argument(fmt::format("--platform does not know \"{}\"", text));
}

void ReadLanguage(const std::string& text, Options& options) {
  const auto language = host::FindLanguage(text);
  if (!language) throw std::invalid_argument(fmt::format("--language does not know \"{}\"", text));
  options.facts.language = *language;
}

void ReadSettings(const std::string& file, Options& options) {
  const auto text = Files::Read(file);
  if (!text) throw std::invalid_argument(fmt::format("--settings cannot read \"{}\"", file));
  if (text->size() > kMaxSettingsBytes) {
    throw std::invalid_argument(fmt::format("--settings takes at most {} bytes, and \"{}\" holds {}",
                                            kMaxSettingsBytes, file, text->size()));
  }
  // Parsed here only to refuse bad input early, with the file's name in the message. The text
  // itself is kept, and Play parses it again.
  const auto json = ParseJson(*text);
  if (!json || !json->is_object()) {
    throw std::invalid_argument(fmt::format("--settings needs a JSON object in \"{}\"", file));
  }
  options.settings = *text;
}

void Describe(CLI::App& command, Options& options) {
  const auto add = [&](const char* name, const char* value, auto read, const char* help) {
    // The reader is copied into the callback, because `read` ends with this call. The options are
    // held by reference, so they must outlive the parsing.
    const auto take = [&options, read](const std::string& text) { read(text, options); };
    command.add_option_function<std::string>(name, take, help)->type_name(value);
  };
  add("--data", "DIR", &ReadData, "Where paintings and the cache are kept (default: the XDG folders)");
  add("--screen", "WxH", &ReadScreen, "The window's size (default: upright, fitting the desktop)");
  add("--platform", "NAME", &ReadPlatform,
      "What to pose as: android (default), ios, linux, windows or macos");
  add("--language", "NAME", &ReadLanguage, "The device's language, such as Russian or ru (default: yours)");
  command.add_flag_callback(
      "--offline", [&options] { options.facts.reachability = Reachability::NotReachable; },
      "Play without a network");
  command.add_flag("--from-reminder", options.services.from_reminder,
                   "Start as a tap on the daily reminder would");
  add("--settings", "FILE", &ReadSettings, "JSON to merge over the shipped settings, by their names");
}

}  // namespace

// "1280X720" is lowered and split into 1280 and 720. A side that is no number becomes 0, which the
// range check then refuses.
Size ParseScreen(const std::string& text) {
  const std::vector<std::string> sides = Split(ToLower(text), 'x');
  const Size size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
  // The count has to be checked as well: "1280" has one part that is both front and back, and
  // would pass as 1280 by 1280. Clamping changes a size only if a side is out of range, so
  // "50x720" becomes 100 by 720, differs and is refused.
  if (sides.size() != 2 || size != glm::clamp(size, kMinSide, kMaxSide)) {
    throw std::invalid_argument(
        fmt::format("--screen takes WxH, each from {} to {}, not \"{}\"", kMinSide, kMaxSide, text));
  }
  return size;
}

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  // The detected facts come first, so that an option that is not given leaves the desktop's own
  // value.
  Options options{.facts = host::DesktopDevice::DetectFacts()};
  CLI::App command("Tintaro, a game of colouring by numbers.", "tintaro");
  command.footer("The left mouse button is a finger, the wheel a pinch and Escape the back key.");
  Describe(command, options);
  try {
    command.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", command.help());
    return std::nullopt;
  } catch (const std::exception& failure) {
    // Whatever was wrong, the list of options is one step away.
    throw std::invalid_argument(fmt::format("{}; see --help", failure.what()));
  }
  // Checked after parsing, since --data may have filled in what the desktop could not name.
  if (options.facts.data_folder.empty() || options.facts.cache_folder.empty()) {
    throw std::invalid_argument("There is no home folder to keep paintings in; name one with --data");
  }
  return options;
}

}  // namespace app
