#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/settings/const_settings.h"
#include "platform/core/action.h"
#include "platform/core/json_fwd.h"
#include "platform/ports/http.h"

namespace Klemo::AppStore {

struct ApplicationInfo;
/// Null where there is no record.
using SharedInfo = std::shared_ptr<const ApplicationInfo>;

/// An application as its store shows it, in the field names of the iOS lookup service.
struct ApplicationInfo {
  static constexpr char kCacheFileName[] = "AppStoreInfo";
  static constexpr char kAndroidAccountPrefix[] = "store/apps/dev";
  static constexpr char kUpdateTimeKey[] = "AppStoreInfoUpdateTime";

  /// This application's record: the one that was fetched last, or else the one that shipped.
  static SharedInfo GetCurrent();
  static SharedInfo GetCurrentFromResources(RuntimePlatform platform);
  /// Asks the store, at most every two days unless forced. Returns null if it has answered at once.
  static std::shared_ptr<HttpRequest> UpdateCurrent(Action<SharedInfo> result, bool force);
  /// The current record, as the store links need it.
  static std::optional<ConstSettings::StoreListing> GetListing();

  const std::string& name() const { return trackName; }
  const std::string& iconURL() const { return artworkUrl100; }
  const std::string& accountId() const { return artistId; }
  /// The first screenshot.
  std::string imageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }
  void SetImageURL(std::string url) { ipadScreenshotUrls = {std::move(url)}; }

  bool operator==(const ApplicationInfo&) const = default;

  std::string artworkUrl100;
  std::vector<std::string> ipadScreenshotUrls;
  std::string trackName;
  std::string description;
  std::string trackId;
  std::string artistId;
  std::string version;
  std::string bundleId;
  bool updateDisabled = false;
};

void to_json(Json& json, const ApplicationInfo& info);
/// Throws for anything but a record.
void from_json(const Json& json, ApplicationInfo& info);

}  // namespace Klemo::AppStore
