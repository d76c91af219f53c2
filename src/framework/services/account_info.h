#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/klemo.h"
#include "platform/core/action.h"
#include "platform/ports/device.h"
#include "platform/ports/http.h"

namespace Klemo::AppStore {

/// Finds the application that heads a developer's page in the store.
class AccountInfo {
 public:
  /// The application's id, or nothing after a failure.
  using Result = Action<std::optional<std::string>>;

  AccountInfo(RuntimePlatform platform, Result result) : platform_(platform), result_(std::move(result)) {}

  /// Takes a bare id, or the `accountId` of a store record. It answers even if this object has gone by then.
  void LoadMostImportantApp(std::string_view accountID) const;
  void OnPageLoaded(const HttpRequest* answer) const { result_(Read(answer)); }

 private:
  std::string PageUrl(std::string_view account) const;
  std::optional<std::string> Read(const HttpRequest* answer) const;

  RuntimePlatform platform_;
  Result result_;
};

}  // namespace Klemo::AppStore
