/*
 * Appends each event as one JSON line and keeps the file bounded. The file is opened anew for
 * every line, and once it has grown past kMaxBytes its front is cut away at a line's end.
 */
#include "host/services/event_journal.h"

#include <fstream>
#include <utility>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/ports/device.h"

namespace host {

using namespace platform;

EventJournal::EventJournal(std::string_view file_name)
    : path_(fmt::format("{}/{}", Device::facts().data_folder, file_name)) {}

void EventJournal::Append(std::string_view event, const Json& parameters) {
  Json entry = {{"time", Device::UtcNow().ToString()}, {"event", event}};
  if (!parameters.is_null()) entry["parameters"] = parameters;
  if (!Write(WriteJson(entry) + '\n') && !std::exchange(warned_, true)) {
    Log::Warning("Events cannot be written to {}", path_);
  }
}

bool EventJournal::Write(const std::string& line) const {
  std::ofstream file(path_, std::ios::binary | std::ios::app);
  // The flush brings a refusal by the disk to light here, while it can still be reported.
  if (!(file << line << std::flush)) return false;
  const bool full = std::cmp_greater(std::streamoff(file.tellp()), kMaxBytes);
  file.close();
  return !full || DropOlderHalf();
}

bool EventJournal::DropOlderHalf() const {
  const std::optional<std::string> lines = Files::Read(path_);
  if (!lines || lines->size() < kMaxBytes) return false;
  // The size check above keeps this subtraction from wrapping. For 524300 bytes the search starts
  // at 262156, and the line that spans this point goes too, so only whole lines remain.
  const std::size_t cut = lines->find('\n', lines->size() - kMaxBytes / 2);
  return Files::Write(path_, cut == lines->npos ? "" : lines->substr(cut + 1));
}

}  // namespace host
