#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/klemo.h"
#include "platform/ports/device.h"

/// The framework's fixed values, and the rules for version numbers and store addresses.
namespace Klemo::ConstSettings {

/// Of the framework, not of the game.
inline constexpr std::string_view version = "7.11.0";
inline constexpr std::string_view cacheIconsFolder = "KlemoPromo";

inline constexpr std::string_view kDataServer = "https://data.example.com/";
inline constexpr std::string_view kAlternativeDataServer = "https://data.example.net/";
inline constexpr std::string_view kDataFolder = "https://data.example.com/KlemoData/";
inline constexpr std::string_view kAppleStorePage = "https://apps.example.com/us/app/id";

/// Of the application's version.
std::uint32_t GetVersionNumber();
/// The digits of the text as one number: "1.0.3" gives 103. Without digits, or with too many, it gives 1.
std::uint32_t GetVersionNumber(std::string_view version_str);

/// How the store knows an application.
struct StoreListing {
  std::string bundle_id;
  std::string track_id;
};
/// For the store record, which is the only one to know the application's number in the Apple store.
void SetStoreListingSource(std::optional<StoreListing> (*source)());

/// The application's name in its store: its identifier, or on iOS its number, which may be unknown and empty.
std::string GetApplicationAlias();
std::string GetApplicationAlias(RuntimePlatform platform);

/// Empty on a desktop, and, with an error in the log, for an alias that is too short.
std::string GetMarketURL(std::string_view app_alias);
/// The store page, on Android with a referral. The values are not encoded.
std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source,
                       std::string_view utm_medium = {}, std::string_view utm_campaign = {});
/// The application's own store page.
std::string GetApplicationMarketURL();

/// Where the icon of another application is kept. Makes the folder if it is missing.
std::optional<std::string> GetStorageIconPath(std::string_view alias);

}  // namespace Klemo::ConstSettings
