#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/ports/port.h"

namespace platform {

/// The disk behind the preferences.
class PreferencesPort : public Port {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  /// A key without a value was deleted.
  using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

  virtual Values ReadAll() = 0;
  /// Stores all of the changes or none, so that they survive a kill. Logs and returns false if it cannot.
  virtual bool Commit(const Changes& changes) = 0;
  /// Makes what was committed survive a power cut too.
  virtual void Sync() = 0;
};

/// The key/value store. What a frame writes is committed when that frame ends, so a kill loses next to
/// nothing. A key that holds another type reads as missing.
namespace Preferences {

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
/// The text itself, without a copy, or null. Good until the store is next changed.
const std::string* FindString(std::string_view key);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Commits now, and syncs to the disk.
void Save();

/// For the frame loop.
void Commit();

}  // namespace Preferences

}  // namespace platform
