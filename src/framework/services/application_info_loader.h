#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/language.h"
#include "framework/runtime/safe_event.h"
#include "framework/services/application_info.h"

namespace Klemo::AppStore {

/// Reads an application's record from the Android store's details page, or from the iOS lookup service. Make
/// it with `std::make_shared`: it keeps itself alive while it loads.
class ApplicationInfoLoader : public std::enable_shared_from_this<ApplicationInfoLoader> {
 public:
  /// The answer of the lookup service.
  struct AppiOSLookup {
    std::vector<ApplicationInfo> results;
  };

  /// In the cache folder: the last details page that made no sense.
  static constexpr char kWrongPageFile[] = "LastPageAdContent.data";

  static std::string GetAndroidAppInfoURL(std::string_view appId, Language language);
  static std::string GetiOSAppInfoURL(std::string_view appId, Language language);
  static std::string GetiOSAppInfoURLByiTunesId(std::string_view iTunesId, Language language);
  /// A language for the Android store, and a country for the iOS one.
  static std::string_view GetLanguageISO2(Language language, RuntimePlatform platform);

  /// A details page fills `record` in; a lookup answer replaces it.
  explicit ApplicationInfoLoader(RuntimePlatform platform, ApplicationInfo record = {})
      : platform_(platform), record_(std::move(record)) {}

  std::shared_ptr<HttpRequest> LoadAppInfo(std::string url);
  /// Null unless a page is on its way.
  std::shared_ptr<HttpRequest> request() const { return request_; }

  /// With null after a failure. Its handlers are called once, and forgotten.
  SafeEvent<SharedInfo> OnLoaded;

 private:
  void Finish(const HttpRequest* answer);
  SharedInfo Read(const HttpRequest& answer) const;

  RuntimePlatform platform_;
  ApplicationInfo record_;
  std::shared_ptr<HttpRequest> request_;
};

}  // namespace Klemo::AppStore
