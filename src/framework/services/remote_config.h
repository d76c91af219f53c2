#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/scenes/loadable.h"
#include "platform/core/action.h"
#include "platform/core/json_fwd.h"

/// Typed access to the remote configuration, whoever fetches it. Off a phone, and when there is no service to
/// be had, no key has a value. For the main thread only.
namespace Klemo::Services::RemoteConfig {

inline constexpr std::string_view kServiceTypeName =
    "Klemo.FirebaseServices.ConfigService, Klemo.FirebaseServices";

class KeyNotFound : public std::out_of_range {
 public:
  explicit KeyNotFound(std::string_view key) : std::out_of_range("No remote value for " + std::string(key)) {}
};

/// What stands behind the facade. It is done once fresh values have arrived, or have failed to.
class IService : public ILoadable {
 public:
  /// The handler runs on the main thread when the service is done.
  virtual void AddOnUpdated(Action<> handler) = 0;
  virtual void RemoveOnUpdated(const Action<>& handler) = 0;

  // These throw `KeyNotFound`, or another exception for a value of another type.
  virtual std::string GetString(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key) const = 0;
  virtual bool GetBool(std::string_view key) const = 0;
  /// A JSON object.
  virtual Json GetDictionary(std::string_view key) const = 0;
};

/// For the `Install` of a library that implements the service.
void RegisterType(std::string_view type_name, std::function<std::shared_ptr<IService>()> create);

/// Unlike the rest, this does not create the service, and is false without one.
bool IsUpdated();
/// Calls back when the values have arrived: at once, if they have.
void Update(const Action<>& callback);
/// The next scene change waits for the values behind its fade.
void UpdateWhileSceneLoading();

// Any failure gives the default, unless the caller asks to have it thrown.
std::string GetString(std::string_view key, std::string defaultValue, bool throwOnNotFound = false);
int GetInt(std::string_view key, int defaultValue, bool throwOnNotFound = false);
bool GetBool(std::string_view key, bool defaultValue, bool throwOnNotFound = false);
Json GetDictionary(std::string_view key, Json defaultValue, bool throwOnNotFound = false);

}  // namespace Klemo::Services::RemoteConfig

namespace Klemo {
namespace RemoteConfig = Services::RemoteConfig;
}
