/*
 * Keeps one store record of the application and renews it from the store. GetCurrent fills the
 * shared Store from the cache file or else from the resources. UpdateCurrent joins a running
 * request, starts a new one when forced or when two days have passed, or else answers at once with
 * the record at hand. A new record arrives in AdoptRecord, which puts it in the Store and, outside
 * the editor, writes the update time and the cache file.
 */
#include "framework/services/application_info.h"

#include "framework/runtime/utils.h"
#include "framework/services/application_info_loader.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/static.h"
#include "platform/scene/resources.h"

namespace Klemo::AppStore {
namespace {

constexpr double kDaysBetweenUpdates = 2;

struct Store {
  SharedInfo current;
  std::shared_ptr<ApplicationInfoLoader> loader;
};

Store& store() { return Static<Store>::Get(); }

std::string CachePath() {
  return fmt::format("{}/{}.json", Device::facts().cache_folder, ApplicationInfo::kCacheFileName);
}

/// The lookup service writes its ids as numbers.
void ReadId(const Json& json, const char* key, std::string& id) {
  // The cache holds ids as strings, since to_json writes them so, and both forms must be read. The
  // number 123 becomes the text `123`.
  if (json.contains(key) && json[key].is_number_integer()) {
    id = json[key].dump();
  } else {
    ReadField(json, key, id);
  }
}

SharedInfo Parse(const std::string& text, std::string_view failure_prefix) {
  SharedInfo info;
  if (text.empty()) return info;
  CatchedException::Guard(failure_prefix, [&] {
    // Text that cannot be parsed becomes a null JSON value, which from_json refuses by throwing,
    // so `info` stays null instead of holding a blank record.
    info = std::make_shared<ApplicationInfo>(ParseJson(text).value_or(Json()).get<ApplicationInfo>());
  });
  return info;
}

SharedInfo ReadCache() {
  constexpr char kFailure[] = "Read AppStore Info from Cache";
  const std::string path = CachePath();
  if (!Files::Exists(path)) return nullptr;
  const auto text = Files::Read(path);
  if (!text) {
    CatchedException::Log(kFailure, std::runtime_error(path + " cannot be read"));
    return nullptr;
  }
  SharedInfo info = Parse(*text, kFailure);
  // A record without a single field tells less than the one that shipped.
  return info && *info != ApplicationInfo() ? info : nullptr;
}

void WriteCache(const ApplicationInfo& info) {
  if (Files::Write(CachePath(), WriteJson(info))) return;
  CatchedException::Log("Save Curren Application info to cache",
                        std::runtime_error(CachePath() + " cannot be written"));
}

std::shared_ptr<HttpRequest> RunningRequest() { return store().loader ? store().loader->request() : nullptr; }

void AdoptRecord(SharedInfo info) {
  if (!RunningRequest()) store().loader = nullptr;  // an earlier callback may have started another
  // After a failure the old record stays, and the update time is not touched, so the failure does
  // not put off the next attempt.
  if (!info) return;
  store().current = info;
  if (Utils::isEditor()) return;
  Utils::SetCurrentTimeToPref(ApplicationInfo::kUpdateTimeKey);
  WriteCache(*info);
}

std::shared_ptr<HttpRequest> StartUpdate(Action<SharedInfo> result) {
  const RuntimePlatform platform = Utils::GetTargetPlatform();
  const std::string id = Utils::GetApplicationBundle(platform);
  const auto loader = std::make_shared<ApplicationInfoLoader>(platform, ApplicationInfo{.bundleId = id});
  loader->OnLoaded += std::move(result);
  // Added after the caller's callback, so that one still finds the old record in GetCurrent.
  // Callers who join later are added behind it and find the new one.
  loader->OnLoaded += &AdoptRecord;
  // Stored before the request starts, because AdoptRecord clears it; the other way round, an
  // immediate answer would leave a finished loader behind.
  store().loader = loader;
  return loader->LoadAppInfo(platform == RuntimePlatform::IOS
                                 ? ApplicationInfoLoader::GetiOSAppInfoURL(id, Language::English)
                                 : ApplicationInfoLoader::GetAndroidAppInfoURL(id, Language::English));
}

}  // namespace

// Returns null when neither the cache nor the resources give a record; the next call then looks
// again.
SharedInfo ApplicationInfo::GetCurrent() {
  SharedInfo& current = store().current;
  if (!current) current = ReadCache();
  if (!current) current = GetCurrentFromResources(Utils::GetTargetPlatform());
  return current;
}

SharedInfo ApplicationInfo::GetCurrentFromResources(RuntimePlatform platform) {
  if (platform != RuntimePlatform::Android && platform != RuntimePlatform::IOS) return nullptr;
  const char* resource = platform == RuntimePlatform::IOS ? "iOSAppStoreInfo" : "AndroidAppStoreInfo";
  return Parse(Resources::LoadText(resource).value_or(""), "Read AppStore Info from Resources");
}

std::shared_ptr<HttpRequest> ApplicationInfo::UpdateCurrent(Action<SharedInfo> result, bool force) {
  // A running request serves everyone who asks meanwhile, and `force` starts no second one.
  if (const auto request = RunningRequest()) {
    store().loader->OnLoaded += std::move(result);
    return request;
  }
  if (force || Utils::HasTimePassed(kUpdateTimeKey, kDaysBetweenUpdates, true))
    return StartUpdate(std::move(result));
  // The callback has run by the time this function returns, and it may have been given null.
  result(GetCurrent());
  return nullptr;
}

std::optional<ConstSettings::StoreListing> ApplicationInfo::GetListing() {
  const SharedInfo info = GetCurrent();
  if (!info) return std::nullopt;
  return ConstSettings::StoreListing{info->bundleId, info->trackId};
}

// The keys must match those in from_json, or a field would be lost between writing the cache and
// reading it.
void to_json(Json& json, const ApplicationInfo& info) {
  json = {{"artworkUrl100", info.artworkUrl100},
          {"ipadScreenshotUrls", info.ipadScreenshotUrls},
          {"trackName", info.trackName},
          {"description", info.description},
          {"trackId", info.trackId},
          {"artistId", info.artistId},
          {"version", info.version},
          {"bundleId", info.bundleId},
          {"updateDisabled", info.updateDisabled}};
}

void from_json(const Json& json, ApplicationInfo& info) {
  if (!json.is_object()) throw std::invalid_argument("This is no store record");
  ReadField(json, "artworkUrl100", info.artworkUrl100);
  ReadField(json, "ipadScreenshotUrls", info.ipadScreenshotUrls);
  ReadField(json, "trackName", info.trackName);
  ReadField(json, "description", info.description);
  ReadId(json, "trackId", info.trackId);
  ReadId(json, "artistId", info.artistId);
  ReadField(json, "version", info.version);
  ReadField(json, "bundleId", info.bundleId);
  ReadField(json, "updateDisabled", info.updateDisabled);
}

}  // namespace Klemo::AppStore
