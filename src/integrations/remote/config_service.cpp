/*
 * Activates the remote values, fetches fresh ones, and then hands the waiting handlers to the next
 * frame. Start chains the two steps, and Complete ends them. The getters stand apart from this:
 * each call reads the port's present values, converts the text, and throws if the key is missing
 * or the text does not fit.
 */
#include "integrations/remote/config_service.h"

#include <algorithm>

#include "framework/runtime/next_frame_call.h"
#include "platform/core/json.h"
#include "platform/core/text.h"

namespace Klemo::FirebaseServices {
namespace {

constexpr std::string_view kTrueWords[] = {"1", "true", "t", "yes", "y", "on"};
constexpr std::string_view kFalseWords[] = {"0", "false", "f", "no", "n", "off", ""};

std::invalid_argument NotA(std::string_view kind, std::string_view key) {
  return std::invalid_argument(fmt::format("The remote value {} is not {}", key, kind));
}

}  // namespace

std::shared_ptr<ConfigService> ConfigService::Start() {
  NextFrameCall::EnsureService();  // the other thread cannot make it
  const std::shared_ptr<ConfigService> service(new ConfigService());
  // Both callbacks hold the shared pointer, so the service lives until the fetch ends even if the
  // caller drops it.
  service->remote_.Activate(
      [service] { service->remote_.FetchAndActivate(std::bind_front(&ConfigService::Complete, service)); });
  return service;
}

void ConfigService::Complete() {
  const std::lock_guard lock(mutex_);
  done_ = true;
  if (on_updated_.empty()) return;
  // The list is moved out, so a handler is called for one completion and the service keeps no copy
  // of it.
  NextFrameCall::Add({kUnowned, [handlers = std::exchange(on_updated_, {})] {
                        for (const Action<>& handler : handlers) Guarded("OnUpdated", handler);
                      }});
}

void ConfigService::AddOnUpdated(Action<> handler) {
  if (!handler) return;
  const std::lock_guard lock(mutex_);
  // A handler that comes after the fetch would wait in the list for good, so it is queued
  // directly.
  if (done_) return NextFrameCall::Add(std::move(handler));
  on_updated_.push_back(std::move(handler));
}

void ConfigService::RemoveOnUpdated(const Action<>& handler) {
  const std::lock_guard lock(mutex_);
  // Works only while the handler still waits in the list. One that was added twice loses one entry
  // per call.
  const auto found = std::ranges::find(on_updated_, handler);
  if (found != on_updated_.end()) on_updated_.erase(found);
}

std::string ConfigService::GetString(std::string_view key) const {
  const RemoteValues values = remote_.AllValues();
  const auto found = values.find(key);
  if (found == values.end()) throw RemoteConfig::KeyNotFound(key);
  return found->second;
}

int ConfigService::GetInt(std::string_view key) const {
  // Read as 64 bits to tell a number that is too large from a text that is no number: "3000000000"
  // parses, but does not fit an int, and so raises the overflow error.
  const auto value = ParseNumber<std::int64_t>(GetString(key));
  if (!value) throw NotA("an integer", key);
  if (!std::in_range<int>(*value))
    throw std::overflow_error(fmt::format("The remote value {} is too large", key));
  return static_cast<int>(*value);
}

bool ConfigService::GetBool(std::string_view key) const {
  // " Yes " becomes "yes" and is true. An empty value is false, not an error, because the false
  // words include the empty one.
  const std::string word = ToLower(Trim(GetString(key)));
  if (std::ranges::count(kTrueWords, word) > 0) return true;
  if (std::ranges::count(kFalseWords, word) > 0) return false;
  throw NotA("a boolean", key);
}

Json ConfigService::GetDictionary(std::string_view key) const {
  std::optional<Json> json = ParseJson(GetString(key));
  // Valid JSON is not enough: an array or a bare number is refused too.
  if (!json || !json->is_object()) throw NotA("a JSON object", key);
  return std::move(*json);
}

}  // namespace Klemo::FirebaseServices
