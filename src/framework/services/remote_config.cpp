/*
 * Passes typed reads of the remote configuration to one service, which is created on first need
 * and then kept. Libraries register factories by type name; service() looks up the expected one on
 * a phone and falls back to InvalidService, which throws for every key. Get turns such exceptions
 * into the caller's default, so callers need not know whether a service exists.
 */
#include "framework/services/remote_config.h"

#include <map>

#include "framework/scenes/scene_loader.h"
#include "platform/core/json.h"
#include "platform/ports/device.h"

namespace Klemo::Services::RemoteConfig {
namespace {

/// Always done, and without a single value.
class InvalidService final : public IService {
 public:
  std::string identifier() const override { return "RemoteConfig update"; }
  bool isDone() const override { return true; }
  float progress() const override { return 1; }
  std::string GetProgressBytesString() const override { return {}; }
  Routine GetEnumerator() override { co_return; }
  void Dispose() override {}

  // Nothing is lost by ignoring the handler: this service is always done, so Update calls back at
  // once and does not come here.
  void AddOnUpdated(Action<>) override {}
  void RemoveOnUpdated(const Action<>&) override {}
  std::string GetString(std::string_view key) const override { throw KeyNotFound(key); }
  int GetInt(std::string_view key) const override { throw KeyNotFound(key); }
  bool GetBool(std::string_view key) const override { throw KeyNotFound(key); }
  Json GetDictionary(std::string_view key) const override { throw KeyNotFound(key); }
};

struct Facade {
  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, std::function<std::shared_ptr<IService>()>, std::less<>> types;
  std::shared_ptr<IService> service;
};

Facade& facade() { return Static<Facade>::Get(); }

std::shared_ptr<IService> CreateByName(std::string_view type_name) {
  const auto type = facade().types.find(type_name);
  // An unknown name and a factory that returns null both lead to the exception below.
  std::shared_ptr<IService> created = type == facade().types.end() ? nullptr : type->second();
  if (!created) throw std::runtime_error(fmt::format("There is no service of the type {}", type_name));
  return created;
}

// The choice is made once. If creation fails, the InvalidService is stored and no later call tries
// again, so RegisterType has to run before the first read, Update or UpdateWhileSceneLoading.
const std::shared_ptr<IService>& service() {
  std::shared_ptr<IService>& service = facade().service;
  if (!service && Device::facts().mobile()) {
    Guarded("RemoteConfig", [&service] { service = CreateByName(kServiceTypeName); });
  }
  if (!service) service = std::make_shared<InvalidService>();
  return service;
}

template <class T>
T Get(T (IService::*getter)(std::string_view) const, std::string_view key, T fallback, bool rethrow) {
  try {
    return (*service().*getter)(key);
  } catch (const std::exception&) {
    // Covers a missing key as well as a value of another type. The bare throw passes the exception
    // on with its own type, so a caller can still catch KeyNotFound.
    if (rethrow) throw;
    return fallback;
  }
}

}  // namespace

void RegisterType(std::string_view type_name, std::function<std::shared_ptr<IService>()> create) {
  // A second registration under the same name replaces the first, but has no effect on a service
  // that already exists.
  facade().types[std::string(type_name)] = std::move(create);
}

// Looks at the stored pointer directly, because service() would create one.
bool IsUpdated() { return facade().service && facade().service->isDone(); }

void Update(const Action<>& callback) {
  if (service()->isDone()) return callback();
  service()->AddOnUpdated(callback);
}

// The same instance serves the reads and the transition, so the values the fade waited for are the
// ones that Get finds.
void UpdateWhileSceneLoading() { SceneManagement::SceneLoaderBase::AddLoadable(service()); }

std::string GetString(std::string_view key, std::string defaultValue, bool throwOnNotFound) {
  return Get(&IService::GetString, key, std::move(defaultValue), throwOnNotFound);
}

int GetInt(std::string_view key, int defaultValue, bool throwOnNotFound) {
  return Get(&IService::GetInt, key, defaultValue, throwOnNotFound);
}

bool GetBool(std::string_view key, bool defaultValue, bool throwOnNotFound) {
  return Get(&IService::GetBool, key, defaultValue, throwOnNotFound);
}

Json GetDictionary(std::string_view key, Json defaultValue, bool throwOnNotFound) {
  return Get(&IService::GetDictionary, key, std::move(defaultValue), throwOnNotFound);
}

}  // namespace Klemo::Services::RemoteConfig
