/*
 * Lets the framework call into libraries it does not include: they register named entries, and
 * callers look them up by library and type. AudioCoreBridge is such a caller.
 */
#include "framework/devmenu/used_assemblies.h"

#include <map>

#include "platform/core/static.h"

namespace Klemo::Utility {
namespace UsedAssemblies {
namespace {

struct Libraries : std::map<std::string, std::vector<Type>, std::less<>> {};

}  // namespace

void Register(const std::string& library, Type type) {
  Static<Libraries>::Get()[library].push_back(std::move(type));
}

std::vector<Type> TryGetTypes(std::string_view library) {
  const Libraries& libraries = Static<Libraries>::Get();
  const auto found = libraries.find(library);
  return found != libraries.end() ? found->second : std::vector<Type>();
}

std::optional<Type> TryGetType(std::string_view library, std::string_view type) {
  for (const Type& candidate : TryGetTypes(library)) {
    if (candidate.name == type) return candidate;
  }
  return std::nullopt;
}

}  // namespace UsedAssemblies

void AudioCoreBridge::ChangeHandleTimeScaleForAudio(bool handle) {
  try {
    // A missing entry throws from value(), and one that holds any other type throws from any_cast,
    // which demands an exact match. Both end in the handler below.
    std::any_cast<TimeScaleSwitch>(UsedAssemblies::TryGetType(kLibrary, kService).value().entry)(handle);
  } catch (const std::exception&) {
    // The sound merely keeps its own pace.
  }
}

}  // namespace Klemo::Utility
