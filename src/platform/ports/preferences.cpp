/*
 * Answers reads from a copy in memory, which is filled from the port on first use. A write changes
 * that copy at once and is noted by key in `uncommitted`, so three writes to one key reach the
 * port as one change. `Commit` hands the notes over if something has changed since it last tried,
 * and `Save` also retries what failed and syncs.
 */
#include "platform/ports/preferences.h"

#include <utility>

namespace platform::Preferences {
namespace {

using Value = PreferencesPort::Value;

struct Store {
  PreferencesPort::Values values = GetPort<PreferencesPort>().ReadAll();
  /// After a failed commit these wait, and go with the next change or save.
  PreferencesPort::Changes uncommitted;
  bool changed = false;
};

Store& TheStore() { return Static<Store>::Get(); }

template <class T>
const T* Find(std::string_view key) {
  const auto& values = TheStore().values;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(const std::string& key, Value value) {
  Store& store = TheStore();
  // The comparison covers the type as well, so an int 1 over a float 1 counts as a change.
  if (const auto old = store.values.find(key); old != store.values.end() && old->second == value) return;
  store.values[key] = value;
  store.uncommitted[key] = std::move(value);
  store.changed = true;
}

}  // namespace

bool HasKey(std::string_view key) { return TheStore().values.contains(key); }

int GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

const std::string* FindString(std::string_view key) { return Find<std::string>(key); }

void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }

void DeleteKey(const std::string& key) {
  Store& store = TheStore();
  if (store.values.erase(key) == 0) return;
  store.uncommitted[key] = std::nullopt;
  store.changed = true;
}

void DeleteAll() {
  // Each key is copied before the call, because erasing its entry destroys the original while
  // `DeleteKey` still needs the text.
  const auto& values = TheStore().values;
  while (!values.empty()) DeleteKey(std::string(values.begin()->first));
}

void Save() {
  Store* store = Static<Store>::Find();
  if (!store) return;  // this run has neither read nor written them
  // Set again after a failed commit even if nothing was written since, or `Commit` would return
  // without a retry.
  store->changed = !store->uncommitted.empty();
  Commit();
  GetPort<PreferencesPort>().Sync();
}

void Commit() {
  Store* store = Static<Store>::Find();
  // The flag is cleared before the attempt, so a failing disk is not tried again every frame.
  if (!store || !std::exchange(store->changed, false)) return;
  if (GetPort<PreferencesPort>().Commit(store->uncommitted)) store->uncommitted.clear();
}

}  // namespace platform::Preferences
