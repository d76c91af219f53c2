#pragma once

#include <string>

#include "framework/klemo.h"
#include "platform/ports/attribution.h"

namespace Klemo::TenjinAnalytics {

/// The settings asset of the attribution service.
class TenjinSettings {
 public:
  /// Loaded on first use. Throws if the asset is missing.
  static TenjinSettings& Instance();

  // The keys ship empty. Never log them.
  const std::string& AndroidKey() const { return androidKey; }
  const std::string& IOSKey() const { return iOSKey; }
  /// The consent platform decides whether to opt in, and no custom event is sent.
  bool ChildrenTargetAudience() const { return childrenTargetAudience; }
  /// Whether revenue is wanted for each impression.
  bool IsIrldEnabled() const { return isIrldEnabled; }
  bool IsApplovinIrldEnabled() const { return isApplovinIrldEnabled; }
  bool IsSkadEnabled() const { return isSkadEnabled; }
  bool SendAttributionInfo() const { return sendAttributionInfo; }
  bool SendInstallerName() const { return sendInstallerName; }
  platform::AppStoreType AppStoreType() const { return appStoreType; }

  bool IsConsentRequired = false;

 private:
  static TenjinSettings Load();

  std::string androidKey;
  std::string iOSKey;
  bool childrenTargetAudience = false;
  bool isIrldEnabled = false;
  bool isApplovinIrldEnabled = false;
  bool isSkadEnabled = false;
  bool sendAttributionInfo = false;
  bool sendInstallerName = false;
  platform::AppStoreType appStoreType = platform::AppStoreType::googleplay;
};

}  // namespace Klemo::TenjinAnalytics
