/*
 * Builds store addresses for an application and turns the answers into records. LoadAppInfo sends
 * the request, Finish takes the answer, and Read picks the parser by the loader's platform: lookup
 * JSON for iOS, the markup of a details page for anything else. The field readers of a page share
 * one PageReader and move it forward, so their order of calls follows the order of the fields on
 * the page. A failed request, an empty body or an answer without a record reaches OnLoaded as
 * null.
 */
#include "framework/services/application_info_loader.h"

#include "framework/runtime/utils.h"
#include "framework/services/store_page.h"
#include "framework/settings/klemo_settings.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace Klemo::AppStore {
namespace {

// The two codes can differ for one language: Swedish is "sv" for Android and "se" for iOS.
struct LanguageCodes {
  Language language;
  std::string_view android;
  std::string_view ios;
};

constexpr LanguageCodes kLanguageCodes[] = {
    {Language::Arabic, "ar", "bh"},    {Language::Chinese, "zh", "hk"},  {Language::Czech, "cs", "cz"},
    {Language::Danish, "da", "dk"},    {Language::Dutch, "nl", "nl"},    {Language::Finnish, "fi", "fi"},
    {Language::French, "fr", "fr"},    {Language::German, "de", "de"},   {Language::Greek, "el", "gr"},
    {Language::Italian, "it", "it"},   {Language::Japanese, "ja", "jp"}, {Language::Korean, "ko", "kr"},
    {Language::Norwegian, "no", "no"}, {Language::Polish, "pl", "pl"},   {Language::Portuguese, "pt", "pt"},
    {Language::Romanian, "ro", "ro"},  {Language::Russian, "ru", "ru"},  {Language::Spanish, "es", "es"},
    {Language::Swedish, "sv", "se"},   {Language::Thai, "th", "th"},     {Language::Turkish, "tr", "tr"},
};

// A long details page begins with scripts, which are full of false markers.
constexpr std::size_t kLongPageBytes = 400'000;
// Has to stay below kLongPageBytes, since it is cut from any page longer than that. A page of
// 400,001 bytes keeps its last 50,001, while one of 400,000 is read whole.
constexpr std::size_t kScriptBytes = 350'000;

// In characters.
constexpr int kLongestDescription = 100;
// With the three dots a shortened text has 98 characters, which is still within the limit.
constexpr int kShortenedDescription = 95;

/// Counts characters of UTF-8, so that none is cut in two.
std::string_view FirstCharacters(std::string_view text, int count) {
  // Bytes of the form 10xxxxxx continue a character and are not counted. The cut falls before the
  // first byte of the character that is one too many: with a count of 1, "éa" gives both bytes of
  // "é".
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool continues = (text[i] & 0xC0) == 0x80;
    if (!continues && count-- == 0) return text.substr(0, i);
  }
  return text;
}

std::string_view ReadIcon(PageReader& page) {
  // Each turn moves on to the next image, so the icon is the first one whose address holds
  // "=w240". Without any, the empty result tells ReadDetailsPage that the page is wrong.
  while (const auto address = page.Between("<img src=\"", "\"")) {
    if (Contains(*address, "=w240")) return *address;
  }
  return {};
}

std::string ReadName(PageReader& page) {
  if (!page.Skip("itemprop=\"name\">")) return {};
  return Utils::UnencodeHtml(page.Between(">", "<").value_or(""));
}

std::string ReadAccount(PageReader& page) {
  // The marker ends in the middle of a path segment, and the prefix puts that part back:
  // "/store/apps/developer?id=7" becomes "store/apps/developer?id=7".
  const auto account = page.Between("href=\"/store/apps/dev", "\"");
  return account ? fmt::format("{}{}", ApplicationInfo::kAndroidAccountPrefix, *account) : "";
}

std::string_view ReadScreenshot(PageReader& page) {
  if (!page.Skip("data-screenshot-item-index=")) return {};
  const std::string_view sources = page.Between("srcset=\"", "\"").value_or("");
  // A srcset may list several addresses with their sizes; the first ends at the first space.
  // Without a space, find gives npos and the whole text is taken.
  return sources.substr(0, sources.find(' '));
}

std::string ReadDescription(PageReader& page) {
  if (!page.Skip("<meta itemprop=\"description\" ")) return {};
  const std::string_view text = page.Between("content=\"", "\">").value_or("");
  // The two are equal only if nothing was cut off, which is the case up to 100 characters.
  if (FirstCharacters(text, kLongestDescription) == text) return std::string(text);
  return fmt::format("{}...", FirstCharacters(text, kShortenedDescription));
}

std::string ReadVersion(PageReader& page) {
  if (!page.Skip(">Current Version<")) return {};
  const std::string_view before = page.Until(".").value_or("");
  const auto after = page.Until("<");
  if (before.empty() || !after) return {};
  // Finds where the digits before the first dot begin: in "<b>12" the last other character is at
  // 2, so the number starts at 3. If there are digits alone, npos + 1 wraps to 0 and all of them
  // are kept. If there are none at the end, the last character is kept.
  const std::size_t major = std::min(before.find_last_not_of("0123456789") + 1, before.size() - 1);
  return fmt::format("{}{}", before.substr(major), *after);
}

// Takes its own copy of the record, so what a page does not tell, such as bundleId and
// updateDisabled, stays as the caller gave it.
SharedInfo ReadDetailsPage(std::string_view text, ApplicationInfo record) {
  if (text.size() > kLongPageBytes) text.remove_prefix(kScriptBytes);
  PageReader page(text);
  record.artworkUrl100 = ReadIcon(page);
  if (record.artworkUrl100.empty()) {
    Log::Warning("Parse wrong Applciation page");
    const std::string path = Device::facts().cache_folder + "/" + ApplicationInfoLoader::kWrongPageFile;
    if (!Files::Write(path, text)) Log::Warning("{} cannot be written", path);
    return nullptr;
  }
  record.trackName = ReadName(page);
  record.artistId = ReadAccount(page);
  // Only a screenshot that was found replaces the earlier one. The other fields are overwritten
  // even when their reader comes back empty.
  if (const auto screenshot = ReadScreenshot(page); !screenshot.empty())
    record.SetImageURL(std::string(screenshot));
  record.description = ReadDescription(page);
  record.version = ReadVersion(page);
  return std::make_shared<ApplicationInfo>(std::move(record));
}

SharedInfo ReadLookup(std::string_view text) {
  ApplicationInfoLoader::AppiOSLookup lookup;
  const auto read = [&] {
    const std::optional<Json> json = ParseJson(text);
    // Thrown inside the guarded step, so that bad JSON and a malformed record take the same way
    // out.
    if (!json) throw std::invalid_argument("The answer is not JSON");
    ReadField(*json, "results", lookup.results);
  };
  if (!CatchedException::Guard("Parse AppiOSLookup", read)) return nullptr;
  if (!lookup.results.empty()) return std::make_shared<ApplicationInfo>(std::move(lookup.results.front()));
  Log::Error("AppiOSLookup is empty");
  return nullptr;
}

std::string LookupUrl(std::string_view parameter, std::string_view value, Language language) {
  // The country is part of the path: German with "id" and 42 ends in "de/lookup?id=42". Nothing is
  // put before the country, so the setting has to bring its own slash.
  return fmt::format("{}{}/lookup?{}={}", KlemoSettings::settings().ios_lookup_url,
                     ApplicationInfoLoader::GetLanguageISO2(language, RuntimePlatform::IOS), parameter,
                     value);
}

}  // namespace

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(std::string_view appId, Language language) {
  return fmt::format("{}store/apps/details?id={}&hl={}", KlemoSettings::settings().android_store_url, appId,
                     GetLanguageISO2(language, RuntimePlatform::Android));
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(std::string_view appId, Language language) {
  return LookupUrl("bundleId", appId, language);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(std::string_view iTunesId, Language language) {
  return LookupUrl("id", iTunesId, language);
}

std::string_view ApplicationInfoLoader::GetLanguageISO2(Language language, RuntimePlatform platform) {
  const bool ios = platform == RuntimePlatform::IOS;
  for (const LanguageCodes& codes : kLanguageCodes) {
    if (codes.language == language) return ios ? codes.ios : codes.android;
  }
  // For a language that is not in the table.
  return ios ? "us" : "en";
}

std::shared_ptr<HttpRequest> ApplicationInfoLoader::LoadAppInfo(std::string url) {
  // The handler holds a shared pointer to the loader, so the caller may drop its own before the
  // answer comes.
  request_ = RequestPage(std::move(url), {shared_from_this(), &ApplicationInfoLoader::Finish});
  return request_;
}

void ApplicationInfoLoader::Finish(const HttpRequest* answer) {
  // Cleared before the handlers run, so that request() is already null for them.
  request_ = nullptr;
  OnLoaded.InvokeAndClear(Read(*answer));
}

SharedInfo ApplicationInfoLoader::Read(const HttpRequest& answer) const {
  if (answer.result() != HttpResult::Success) {
    Log::Warning("Load Application Page error:{}", answer.error());
    return nullptr;
  }
  if (answer.body().empty()) {
    Log::Error("Application info loaded empty data");
    return nullptr;
  }
  // The platform decides here, not the address, so LoadAppInfo has to be given an address for the
  // platform of this loader.
  return platform_ == RuntimePlatform::IOS ? ReadLookup(answer.body())
                                           : ReadDetailsPage(answer.body(), record_);
}

}  // namespace Klemo::AppStore
