#pragma once

#include <memory>
#include <string>

#include "platform/ports/preferences.h"

namespace host {

/// The preferences as "preferences.db" in a folder. A damaged file is moved aside and a new one begun; on a
/// full or read-only disk the failure is logged and play goes on.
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
  void MoveAside();

  std::string path_;
  std::unique_ptr<Database> database_;
  bool failing_ = false;
};

}  // namespace host
