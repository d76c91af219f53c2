/*
 * Asks the store for a developer's page and picks the first application out of its raw HTML.
 * LoadMostImportantApp builds the address for the platform and hands the request a callback. The
 * answer then goes through Read, which cuts off both ends of the page and searches the rest for
 * the markers of that store. The result callback gets nothing if the request failed or the markers
 * were not found.
 */
#include "framework/services/account_info.h"

#include "framework/services/application_info.h"
#include "framework/services/store_page.h"
#include "framework/settings/klemo_settings.h"
#include "platform/core/log.h"

namespace Klemo::AppStore {
namespace {

/// The bytes around the list of a developer's applications. They link to those of others.
struct Margins {
  std::size_t head;
  std::size_t tail;
};

// A page must be longer than head and tail together, here 210,000 bytes, to leave anything to
// search.
constexpr Margins kAndroidMargins{190'000, 20'000};
constexpr Margins kIosMargins{15'000, 85'000};

/// Empty if the page is too short.
PageReader Cut(std::string_view page, Margins margins) {
  const std::size_t both = margins.head + margins.tail;
  return PageReader(page.size() < both ? "" : page.substr(margins.head, page.size() - both));
}

std::optional<std::string_view> FirstAndroidApp(std::string_view page) {
  return Cut(page, kAndroidMargins).Between("<a href=\"/store/apps/details?id=", "\"");
}

std::optional<std::string_view> FirstIosApp(std::string_view page) {
  PageReader list = Cut(page, kIosMargins);
  if (!list.Skip(KlemoSettings::settings().ios_store_url + "us/app/")) return std::nullopt;
  return list.Between("&quot;targetId&quot;:&quot;", "&quot;");
}

}  // namespace

void AccountInfo::LoadMostImportantApp(std::string_view accountID) const {
  // The callback shares a copy of this object, made now, and needs nothing of the original.
  RequestPage(PageUrl(accountID), {std::make_shared<AccountInfo>(*this), &AccountInfo::OnPageLoaded});
}

std::string AccountInfo::PageUrl(std::string_view account) const {
  const KlemoSettingsData& settings = KlemoSettings::settings();
  if (platform_ == RuntimePlatform::IOS)
    return fmt::format("{}developer/id{}", settings.ios_store_url, account);
  const std::string_view prefix = ApplicationInfo::kAndroidAccountPrefix;
  // An account that already carries the prefix is put in as it stands; a bare id gets it below.
  if (account.starts_with(prefix)) return fmt::format("{}{}&hl=en", settings.android_store_url, account);
  return fmt::format("{}{}?id={}&hl=en", settings.android_store_url, prefix, account);
}

std::optional<std::string> AccountInfo::Read(const HttpRequest* answer) const {
  if (!answer) {
    Log::Warning("Load Account page with NULL operation");
    return std::nullopt;
  }
  if (answer->result() != HttpResult::Success) {
    Log::Warning("Load Account page error:{}", answer->error());
    return std::nullopt;
  }
  const std::string& page = answer->body();
  // The views point into the body of the answer, so the id is copied out before it is handed on.
  return std::optional<std::string>(platform_ == RuntimePlatform::IOS ? FirstIosApp(page)
                                                                      : FirstAndroidApp(page));
}

}  // namespace Klemo::AppStore
