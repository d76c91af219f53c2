#include "framework/settings/const_settings.h"

#include <filesystem>

#include "framework/log/catched_exception.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace Klemo::ConstSettings {
namespace {

constexpr std::size_t kShortestAlias = 2;

struct Store {
  std::optional<StoreListing> (*listing_source)() = nullptr;
};

}  // namespace

std::uint32_t GetVersionNumber() { return GetVersionNumber(Device::facts().version); }

std::uint32_t GetVersionNumber(std::string_view version_str) {
  std::string digits(version_str);
  std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
  return ParseNumber<std::uint32_t>(digits).value_or(1);
}

void SetStoreListingSource(std::optional<StoreListing> (*source)()) {
  Static<Store>::Get().listing_source = source;
}

std::string GetApplicationAlias() { return GetApplicationAlias(Device::facts().platform); }

std::string GetApplicationAlias(RuntimePlatform platform) {
  const std::string& identifier = Device::facts().identifier;
  if (platform != RuntimePlatform::IOS) return identifier;
  const auto source = Static<Store>::Get().listing_source;
  const std::optional<StoreListing> listing = source ? source() : std::nullopt;
  return listing && listing->bundle_id == identifier ? listing->track_id : "";
}

std::string GetMarketURL(std::string_view app_alias) {
  if (app_alias.size() < kShortestAlias) {
    Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
    return {};
  }
  const DeviceFacts& device = Device::facts();
  if (!device.in_editor) {
    if (device.platform == RuntimePlatform::MacOS || device.platform == RuntimePlatform::Windows) return {};
    if (device.platform == RuntimePlatform::IOS) return fmt::format("{}{}", kAppleStorePage, app_alias);
  }
  return fmt::format("market://details?id={}", app_alias);
}

std::string GetUTMLink(std::string_view app_alias, std::string_view utm_source, std::string_view utm_medium,
                       std::string_view utm_campaign) {
  std::string link = GetMarketURL(app_alias);
  const DeviceFacts& device = Device::facts();
  const bool on_android = device.mobile() && device.platform == RuntimePlatform::Android;
  if (link.empty() || utm_source.empty() || !on_android) return link;

  link.append("&referrer=utm_source%3D").append(utm_source);
  if (!utm_medium.empty()) link.append("%26utm_medium%3D").append(utm_medium);
  if (!utm_campaign.empty()) link.append("%26utm_campaign%3D").append(utm_campaign);
  return link;
}

std::string GetApplicationMarketURL() {
  return GetUTMLink(GetApplicationAlias(), "OpenSelf", "klemo_referral");
}

std::optional<std::string> GetStorageIconPath(std::string_view alias) {
  if (alias.empty()) return std::nullopt;
  const std::string folder = fmt::format("{}/{}", Device::facts().data_folder, cacheIconsFolder);
  if (!CatchedException::Guard("Create storage icon", [&] { std::filesystem::create_directories(folder); }))
    return std::nullopt;
  return Files::Inside(folder, fmt::format("{}.png", alias.substr(0, alias.find('/'))));
}

}  // namespace Klemo::ConstSettings
