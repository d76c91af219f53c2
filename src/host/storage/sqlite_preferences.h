#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ports/preferences.h"

namespace host {

/// The preferences as "preferences.db" in a folder. A damaged file is moved aside and a new one begun with
/// every entry that can still be read from it; on a full or read-only disk the failure is logged and play
/// goes on.
class SqlitePreferences final : public platform::PreferencesPort {
 public:
  explicit SqlitePreferences(const std::string& folder);
  ~SqlitePreferences() override;

  Values ReadAll() override;
  bool Commit(const Changes& changes) override;
  void Sync() override;

 private:
  class Database;

  Database& Opened();
  Values StartAfresh();
  /// The path that the damaged file now has.
  std::optional<std::string> MoveAside();

  std::string path_;
  std::unique_ptr<Database> database_;
  bool failing_ = false;
};

}  // namespace host
