/*
 * Turns a file with one JSON object per line into short strings that a test can compare. A file
 * that cannot be read gives no events.
 */
#include "support/journal.h"

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/text.h"

namespace support {

using namespace platform;

std::vector<std::string> ReadJournal(const std::string& path, const std::set<std::string>& only) {
  std::vector<std::string> events;
  for (const std::string& line : Split(Files::Read(path).value_or(""), '\n')) {
    if (line.empty()) continue;
    const Json entry = Json::parse(line);
    // An entry without an event name throws instead of being passed over.
    const std::string name = entry.at("event");
    if (!only.empty() && !only.contains(name)) continue;
    events.push_back(entry.contains("parameters") ? name + " " + WriteJson(entry["parameters"]) : name);
  }
  return events;
}

}  // namespace support
