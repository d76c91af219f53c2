#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/localization/language.h"
#include "framework/localization/text_format.h"

namespace Klemo::Localization {

struct LocalTextData {
  std::string key;
  std::string text;
};

/// The texts of one language, found by key.
struct LocalizationText {
  /// What a missing key shows.
  static constexpr char empty[] = "####";

  /// Nothing if the format holds no table for the language named `lang_key`, which only CSV looks at.
  /// Throws for JSON or XML that is not a table.
  static std::optional<LocalizationText> TryParse(std::string_view content, TextFormat format,
                                                  std::string_view lang_key);

  /// A missing key gives `defVal`, or an error and `empty` if that is empty.
  std::string Get(std::string_view key, std::string_view defVal) const;

  std::vector<LocalTextData> data;
  Language loaded_lang = Language::None;
};

/// Reads the obsolete form of the texts: one sheet, with a column for each language.
namespace CSVReader {

using Cell = std::variant<std::string, int, float>;
using Row = std::map<std::string, Cell, std::less<>>;

/// The rows below the first line, which names the columns.
std::vector<Row> Read(std::string_view data);

}  // namespace CSVReader

}  // namespace Klemo::Localization
