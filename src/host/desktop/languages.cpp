/*
 * Maps language codes and English names to the one spelling used for each language, through a
 * table searched from top to bottom. A locale is first cut down to its language code and then
 * looked up in the same way.
 */
#include "host/desktop/languages.h"

#include "platform/core/text.h"

namespace host {
namespace {

struct Language {
  std::string_view code;
  std::string_view name;
};

// Several codes may share a name, as "nb", "nn" and "no" do. A search by name stops at the first
// of them, which makes no difference as only the name is returned.
constexpr Language kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},        {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},        {"de", "German"},
    {"el", "Greek"},      {"en", "English"},       {"es", "Spanish"},       {"et", "Estonian"},
    {"eu", "Basque"},     {"fi", "Finnish"},       {"fo", "Faroese"},       {"fr", "French"},
    {"he", "Hebrew"},     {"hi", "Hindi"},         {"hr", "SerboCroatian"}, {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"is", "Icelandic"},     {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},     {"lt", "Lithuanian"},    {"lv", "Latvian"},       {"nb", "Norwegian"},
    {"nl", "Dutch"},      {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},      {"ru", "Russian"},       {"sk", "Slovak"},
    {"sl", "Slovenian"},  {"sr", "SerboCroatian"}, {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"zh", "Chinese"},
};

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
  // Cuts off country, encoding and variant: "pt_BR.UTF-8" becomes "pt". Without any of these marks
  // the whole text is kept.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  if (code == "C" || code == "POSIX") return "English";
  return FindLanguage(code).value_or("Unknown");
}

std::optional<std::string> FindLanguage(std::string_view name_or_code) {
  for (const auto& [code, name] : kLanguages) {
    if (platform::EqualsIgnoringCase(name_or_code, code) ||
        platform::EqualsIgnoringCase(name_or_code, name)) {
      // The table's spelling, not the caller's: both "DE" and "german" give "German".
      return std::string(name);
    }
  }
  return std::nullopt;
}

}  // namespace host
