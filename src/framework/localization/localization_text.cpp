/*
 * Turns the raw content of a text table into key and text pairs and looks texts up in them.
 * TryParse picks one reader by format: the JSON and XML readers throw when the structure they need
 * is absent, while the CSV reader answers with nullopt. CSV content goes through Read, SplitCells
 * and ReadCell into typed rows, from which TextOf makes strings again. The pairs keep their file
 * order, and Get searches them from the front.
 */
#include "framework/localization/localization_text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/log/klemo_debug.h"
#include "platform/core/json.h"
#include "platform/core/text.h"

namespace Klemo::Localization {
namespace {

LocalizationText FromJson(std::string_view content) {
  const std::optional<Json> json = ParseJson(content);
  if (!json || !json->contains("data") || !json->at("data").is_array()) {
    throw std::runtime_error("The text is not a JSON text table");
  }
  LocalizationText table;
  for (const Json& member : json->at("data")) {
    LocalTextData& entry = table.data.emplace_back();
    ReadField(member, "key", entry.key);
    ReadField(member, "text", entry.text);
  }
  return table;
}

LocalizationText FromXml(std::string_view content) {
  pugi::xml_document document;
  if (!document.load_buffer(content.data(), content.size()) || !document.child("LocalizationText")) {
    throw std::runtime_error("The text is not an XML text table");
  }
  LocalizationText table;
  // A missing "data" node gives an empty range here and a missing attribute an empty string, so
  // only the root node decides whether the content counts as a table.
  for (const pugi::xml_node entry : document.child("LocalizationText").child("data").children("String")) {
    table.data.push_back({entry.attribute("key").value(), entry.attribute("text").value()});
  }
  return table;
}

/// Empty for a row that is too short to have that column.
std::string TextOf(const CSVReader::Row& row, std::string_view column) {
  const auto cell = row.find(column);
  if (cell == row.end()) return {};
  return std::string(
      Trim(std::visit([](const auto& value) { return fmt::format("{}", value); }, cell->second)));
}

std::optional<LocalizationText> FromCsv(std::string_view content, std::string_view lang_key) {
  const std::vector<CSVReader::Row> rows = CSVReader::Read(content);
  // The first data row stands for the whole sheet: no rows, or no cell for the language in that
  // row, means there is no table.
  if (rows.empty() || !rows.front().contains(lang_key)) return std::nullopt;
  LocalizationText table;
  for (const CSVReader::Row& row : rows) table.data.push_back({TextOf(row, "Keys"), TextOf(row, lang_key)});
  return table;
}

/// Splits at each comma that an even number of quotes follows.
std::vector<std::string> SplitCells(std::string_view line) {
  // Starting with one cell means that an empty line still yields one, so callers may use
  // `front()`. In `a,"b,c",d` the commas have 2, 1 and 0 quotes ahead, so the middle one stays
  // inside its cell. The quotes are kept, and ReadCell strips the outer ones.
  std::vector<std::string> cells(1);
  auto quotes_ahead = std::ranges::count(line, '"');
  for (const char c : line) {
    if (c == '"') --quotes_ahead;
    if (c == ',' && quotes_ahead % 2 == 0) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

CSVReader::Cell ReadCell(std::string_view raw) {
  while (raw.starts_with('"')) raw.remove_prefix(1);
  while (raw.ends_with('"')) raw.remove_suffix(1);
  const std::string text = ReplaceAll(raw, "\\", "");
  // Whole numbers are tried before decimals because a float cannot hold every int: 16777217 would
  // come back as 16777216.
  if (const auto whole = ParseNumber<int>(text)) return *whole;
  // "nan" and "inf" are words here.
  if (const auto decimal = ParseNumber<float>(text); decimal && std::isfinite(*decimal)) return *decimal;
  return text;
}

}  // namespace

std::optional<LocalizationText> LocalizationText::TryParse(std::string_view content, TextFormat format,
                                                           std::string_view lang_key) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      return FromJson(content);
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      return FromXml(content);
    case TextFormat::Obsolete:
      return FromCsv(content, lang_key);
    default:
      return std::nullopt;
  }
}

std::string LocalizationText::Get(std::string_view key, std::string_view defVal) const {
  // With duplicate keys the first entry wins. A key that exists with an empty text returns that
  // text, not `defVal`.
  const auto entry = std::ranges::find(data, key, &LocalTextData::key);
  if (entry != data.end()) return entry->text;
  if (!defVal.empty()) return std::string(defVal);
  KlemoDebug::Localization.Error("Text with key '{}'  does not exist .", key);
  return empty;
}

std::vector<CSVReader::Row> CSVReader::Read(std::string_view data) {
  // A line break of two characters leaves an empty line, which is skipped like any other.
  const std::vector<std::string> lines = Split(ReplaceAll(data, "\r", "\n"), '\n');
  if (lines.size() < 2) return {};

  const std::vector<std::string> header = SplitCells(lines.front());
  std::vector<Row> rows;
  for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
    const std::vector<std::string> cells = SplitCells(*line);
    if (cells.front().empty()) continue;
    Row& row = rows.emplace_back();
    // Cells beyond the header are dropped, and a short line leaves its last columns out of the
    // row, which is why TextOf allows for a missing column.
    for (std::size_t i = 0; i < std::min(header.size(), cells.size()); ++i)
      row[header[i]] = ReadCell(cells[i]);
  }
  return rows;
}

}  // namespace Klemo::Localization
