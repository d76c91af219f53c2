#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/action.h"
#include "platform/ports/port.h"

namespace platform {

enum class AppStoreType { unspecified, googleplay, amazon, other };

using AttributionInfo = std::map<std::string, std::string>;

/// The service that knows which campaign, if any, led to this install. It answers on the main thread.
class AttributionPort : public Port {
 public:
  /// Chooses the application for which the other calls speak. Never log the key.
  virtual void UseKey(const std::string& key) = 0;
  virtual void SetAppStoreType(AppStoreType store) = 0;

  virtual void OptIn() = 0;
  /// Opts in or out as the consent platform says, and returns true for in.
  virtual bool OptInOutByConsentPlatform() = 0;
  /// Reports that the game has come to the foreground.
  virtual void Connect() = 0;

  virtual void SendEvent(const std::string& name, const std::optional<std::string>& value) = 0;
  virtual std::string AnalyticsInstallationId() = 0;
  /// Answers with nothing if the service cannot say. Throws if it cannot be asked.
  virtual void GetAttributionInfo(Action<std::optional<AttributionInfo>> done) = 0;
};

/// The store's record of the link that led to this install.
class InstallReferrerPort : public Port {
 public:
  /// Answers on the main thread, with nothing on an error.
  virtual void GetReferrer(Action<std::optional<std::string>> done) = 0;
};

}  // namespace platform
