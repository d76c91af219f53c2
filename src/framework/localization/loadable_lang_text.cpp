/*
 * Fetches the table of one language and hands it to the callback through `Report`.
 * `GetInstruction` picks the source: an identifier that is no valid URL is looked up in the
 * resources; otherwise the cache file is tried first, and `Download` runs if that fails. A source
 * that fails passes the turn on in silence, so the callback hears one final outcome and not each
 * attempt.
 */
#include "framework/localization/loadable_lang_text.h"

#include <cmath>

#include "framework/localization/localization_manager.h"
#include "framework/log/catched_exception.h"
#include "framework/log/klemo_debug.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/ports/http.h"
#include "platform/scene/resources.h"

namespace Klemo::Localization {
namespace {

/// The first scene waits for the table, so a server that falls silent must not hold it back for ever.
constexpr float kTimeoutSeconds = 30;
/// Ours hold a few kilobytes; a table of every text of a large game would still be far smaller.
constexpr std::size_t kMaxTableBytes = 4 << 20;

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone,
                                   Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false)) {
  if (format == TextFormat::none || format == TextFormat::Obsolete) {
    KlemoDebug::Localization.Error("LoadableLangText are not supported text format {}", NameOf(format));
    return;
  }
  format_ = format;
  target_lang_ = targetLang;
  on_done_ = std::move(onDone);
}

std::optional<std::string> LoadableLangText::GetCachePath(std::string_view url) {
  const DeviceFacts& device = Device::facts();
  // Only the part after the last slash counts: an identifier ending in "/English" gives
  // "English1.2.t" for version 1.2. Without a slash, `rfind` gives `npos`, which wraps to 0 when 1
  // is added, and the whole identifier is used.
  const std::string name = fmt::format("{}{}.t", url.substr(url.rfind('/') + 1), device.version);
  std::optional<std::string> path = Files::Inside(device.cache_folder + cacheFolder, name);
  if (!path) Log::Error("LoadableLangText: \"{}\" cannot name a cache file", name);
  return path;
}

// The fraction of the clock, so it keeps starting over: a reading of 12.25 gives 0.25.
float LoadableLangText::progress() const { return std::fmod(Time::now(), 1.0f); }

Routine LoadableLangText::GetInstruction() {
  if (!IsValidURL()) {
    if (!LoadFromResources()) Report(std::nullopt);
    co_return;
  }
  const std::optional<std::string> cached_path = GetCachePath(identifier());
  // Without a usable cache path the download still goes ahead, and its text is just not stored.
  if (!cached_path || !LoadFromCache(*cached_path)) co_yield Download(cached_path);
}

Routine LoadableLangText::Download(std::optional<std::string> cached_path) {
  // The extension belongs to the request alone. The cache and the resources go by the bare
  // identifier.
  const std::string url = identifier() + LocalizationManager::FileExtension(format_);
  const auto request = HttpRequest::Get(url, {.timeout_seconds = kTimeoutSeconds});
  while (!request->done()) co_yield NextFrame();

  // An empty body counts as a failure, even when the request reports no error.
  const bool arrived = request->error().empty() && !request->body().empty();
  const bool parsed =
      Report(arrived ? Parse(request->body(), "LoadableLangText: could not read " + url) : std::nullopt);
  co_yield NextFrame();
  // Only a text that could be parsed is stored, so a broken answer cannot come back from the
  // cache. The table has been handed over by now, so a failed write costs no more than a log line
  // and another download later.
  if (parsed && cached_path && !Files::Write(*cached_path, request->body())) {
    Log::Error("LoadableLangText: Write cache error: {}", *cached_path);
  }
}

bool LoadableLangText::LoadFromResources() {
  const std::optional<std::string> text = Resources::LoadText(identifier());
  if (!text) return false;
  auto table = Parse(*text, fmt::format("LoadableLangText: could not read resources {}\n", identifier()));
  // A failed parse is not reported here. The false result makes `GetInstruction` report it, and
  // doing both would call the callback twice.
  return table && Report(std::move(table));
}

bool LoadableLangText::LoadFromCache(const std::string& cached_path) {
  constexpr char kReadFailure[] = "LoadableLangText: Read cache error:";
  if (!Files::Exists(cached_path)) return false;
  const std::optional<std::string> text = Files::Read(cached_path);
  if (!text) Log::Error("{} {}", kReadFailure, cached_path);
  if (text && !text->empty()) {
    if (auto table = Parse(*text, kReadFailure)) return Report(std::move(table));
  }
  // Reached when the file is unreadable, empty or malformed. It is removed so that the next start
  // does not trip over it, and the false result leads on to `Download`.
  Files::Remove(cached_path);
  if (Files::Exists(cached_path)) Log::Error("LoadableLangText: Delete cache error: {}", cached_path);
  return false;
}

std::optional<LocalizationText> LoadableLangText::Parse(std::string_view text,
                                                        std::string_view failure) const {
  // The size is checked first, so that an oversized text never reaches the parser.
  if (!WithinCap(text, kMaxTableBytes, fmt::format("the text table {}", identifier()))) return std::nullopt;
  std::optional<LocalizationText> table;
  CatchedException::Guard(failure,
                          [&] { table = LocalizationText::TryParse(text, format_, NameOf(target_lang_)); });
  return table;
}

bool LoadableLangText::Report(std::optional<LocalizationText> result) const {
  const bool success = result.has_value();
  on_done_(std::move(result), success, target_lang_);
  return success;
}

}  // namespace Klemo::Localization
