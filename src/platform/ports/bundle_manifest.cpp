/*
 * Reads the manifest's JSON into two parallel lists, and converts versions between four 32-bit
 * words and text. `BundleManifest::Parse` skips bad entries and hands the result out as const;
 * `HashOf` finds a name in one list and reads the other at the same index.
 */
#include "platform/ports/bundle_manifest.h"

#include <algorithm>
#include <charconv>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace platform {
namespace {

constexpr std::size_t kDigitsPerWord = 8;

}  // namespace

std::optional<Hash128> Hash128::Parse(std::string_view text) {
  Hash128 hash;
  // Exactly 4 * 8 = 32 characters, so the loop below can step through the text without checking
  // its end.
  if (text.size() != hash.words.size() * kDigitsPerWord) return std::nullopt;
  for (const char* digits = text.data(); std::uint32_t & word : hash.words) {
    const char* end = digits + kDigitsPerWord;
    // Parsing stops at the first character that is no hexadecimal digit, so "12g45678" ends early
    // and the whole text is rejected.
    if (std::from_chars(digits, end, word, 16).ptr != end) return std::nullopt;
    digits = end;
  }
  return hash;
}

std::string Hash128::ToString() const {
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", words[0], words[1], words[2], words[3]);
}

std::shared_ptr<const BundleManifest> BundleManifest::Parse(std::string_view json) {
  const auto root = ParseJson(json);
  if (!root || !root->contains("bundles") || !root->at("bundles").is_object()) return nullptr;

  auto manifest = std::make_shared<BundleManifest>();
  for (const auto& [name, value] : root->at("bundles").items()) {
    const auto hash = value.is_string() ? Hash128::Parse(value.get<std::string>()) : std::nullopt;
    if (!hash || !Files::Inside("bundles", name)) {
      Log::Warning("The manifest's entry \"{}\" is malformed", name);
      continue;
    }
    // Both lists grow together, and only after the checks, or the indices would no longer match.
    manifest->names_.push_back(name);
    manifest->hashes_.push_back(*hash);
  }
  return manifest;
}

Hash128 BundleManifest::HashOf(std::string_view bundle_name) const {
  const auto found = std::ranges::find(names_, bundle_name);
  return found == names_.end() ? Hash128() : hashes_[found - names_.begin()];
}

}  // namespace platform
