#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ports/preferences.h"

namespace host {

/// The preferences as "preferences.db" in a folder. A damaged file is moved aside and a new one begun with
/// every entry that can still be read from it; until they are saved, the damaged file stays. On a full or
/// read-only disk the failure is logged and play goes on.
class SqlitePreferences final : public platform::PreferencesPort {
 public:
  explicit SqlitePreferences(const std::string& folder);
  ~SqlitePreferences() override;

  Values ReadAll() override;
  bool Commit(const Changes& changes) override;
  void Sync() override;

 private:
  class Database;
  /// Where a damaged file was moved, or why it was not.
  struct Replacement {
    std::optional<std::string> aside;
    std::string failure;
  };

  Database& Opened();
  Values StartAfresh();
  /// Writes the rescued entries into a fresh store, and only once they stand there moves the damaged file
  /// aside and puts the fresh one in its place.
  Replacement ReplaceDamaged();
  /// Until the rescued entries are saved, each change is saved with them all, or not at all.
  bool CommitBesideDamaged(const Changes& changes);
  Replacement MoveAside();

  std::string path_;
  std::unique_ptr<Database> database_;
  /// The entries read from a damaged file that stays in its place, since they could not yet be saved.
  std::optional<Values> rescued_;
  bool failing_ = false;
};

}  // namespace host
