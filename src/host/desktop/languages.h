#pragma once

#include <optional>
#include <string>
#include <string_view>

// A language goes by its English name, as in `DeviceFacts`.
namespace host {

/// The language of a POSIX locale such as "ru_RU.UTF-8", or "Unknown".
std::string LanguageOfLocale(std::string_view locale);

/// Takes a name or a two-letter code, ignoring case.
std::optional<std::string> FindLanguage(std::string_view name_or_code);

}  // namespace host
