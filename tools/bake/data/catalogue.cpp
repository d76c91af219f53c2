/*
 * Turns the text of a catalogue into a list in which an entry's index equals its id. ReadCatalogue
 * strips comments and blank lines, has ReadEntry check what remains, and collects the entries in a
 * map that sorts them and exposes repeats and gaps.
 */
#include "bake/data/catalogue.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "bake/error.h"

namespace bake {
namespace {

/// The game keeps the pictures' grades in a table of this size.
constexpr int kMostPictures = 500;

constexpr std::string_view kCategories[] = {"DorlaQuillo", "Food",  "Travel", "DorlaFriends",
                                            "Summer",      "Dream", "Home",   "Festivity",
                                            "Workers",     "Hobby", "Other",  "SummerEvent"};

CatalogueEntry ReadEntry(const std::string& line) {
  std::istringstream words(line);
  CatalogueEntry entry;
  // Three words must be there and a fourth must not, so a drawing's name cannot contain spaces.
  if (std::string surplus; !(words >> entry.id >> entry.category >> entry.drawing) || words >> surplus) {
    throw Error("expected an id, a category and a drawing");
  }
  if (entry.id < 0 || entry.id >= kMostPictures) throw Error("ids run from 0 to {}", kMostPictures - 1);
  if (std::ranges::count(kCategories, entry.category) == 0)
    throw Error("\"{}\" is not a category", entry.category);
  return entry;
}

}  // namespace

std::vector<CatalogueEntry> ReadCatalogue(const std::string& text) {
  std::map<int, CatalogueEntry> by_id;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    At(fmt::format("line {}", number), [&] {
      const CatalogueEntry entry = ReadEntry(line);
      if (!by_id.emplace(entry.id, entry).second) throw Error("id {} is taken", entry.id);
    });
  }

  std::vector<CatalogueEntry> entries;
  for (const auto& [id, entry] : by_id) {
    // Ids come in rising order and must count up from 0. With 0, 1 and 3, the third step finds two
    // entries and reports that id 2 is missing.
    if (id != std::ssize(entries)) throw Error("id {} is missing", entries.size());
    entries.push_back(entry);
  }
  return entries;
}

}  // namespace bake
