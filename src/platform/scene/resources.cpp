/*
 * Keeps templates and settings overrides in one shared store, and reads files from the shipped
 * resources folder. File access goes through Locate, and when that gives no path the caller gets
 * an empty result. LoadSettings joins the two sides, with the file as the base and the stored
 * override merged over it.
 */
#include "platform/scene/resources.h"

#include <map>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/static.h"
#include "platform/ports/device.h"

namespace platform::Resources {
namespace {

struct Store {
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
  Json overrides = Json::object();
};

std::optional<std::string> Locate(std::string_view name) {
  return Files::Inside(Device::facts().shipped_folder + "/resources", name);
}

}  // namespace

void Register(const std::string& path, Template::Builder builder) {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path becomes the
  // name.
  const std::string name = path.substr(path.rfind('/') + 1);
  Static<Store>::Get().templates[path] = std::make_unique<Template>(name, std::move(builder));
}

Ref<const Template> LoadTemplate(std::string_view path) {
  const auto& templates = Static<Store>::Get().templates;
  const auto found = templates.find(path);
  return found == templates.end() ? nullptr : found->second.get();
}

std::optional<std::string> LoadBytes(std::string_view file) {
  const auto path = Locate(file);
  return path ? Files::Read(*path) : std::nullopt;
}

std::optional<std::string> LoadText(std::string_view path) {
  for (const char* ending : {".json", ".xml", ".txt"}) {
    if (auto text = LoadBytes(std::string(path) + ending)) return text;
  }
  return std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
  const auto path = Locate(folder);
  return path ? Files::List(*path) : std::vector<std::string>();
}

Json LoadSettings(std::string_view path) {
  Json settings;
  if (const auto text = LoadText(path)) {
    settings = ParseJson(*text).value_or(nullptr);
    if (!settings.is_object()) {
      Log::Error("The settings \"{}\" are not a JSON object", path);
      settings = nullptr;
    }
  }
  const Json& overrides = Static<Store>::Get().overrides;
  // A file {"a":1,"b":2} with the override {"b":3} gives {"a":1,"b":3}. Without a usable file the
  // base is null, and an object patch turns it into an object.
  if (const auto patch = overrides.find(std::string(path)); patch != overrides.end())
    settings.merge_patch(*patch);
  return settings;
}

// Calls add up: a later value replaces an earlier one, and a null member removes it from the
// store.
void OverrideSettings(const Json& overrides) { Static<Store>::Get().overrides.merge_patch(overrides); }

}  // namespace platform::Resources
