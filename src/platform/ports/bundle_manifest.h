#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The version of a bundle: a hash of its contents, or a plain number in the last word.
struct Hash128 {
  static Hash128 FromVersion(std::uint32_t version) { return {{0, 0, 0, version}}; }
  /// Reads what `ToString` writes.
  static std::optional<Hash128> Parse(std::string_view text);

  /// 32 hexadecimal digits.
  std::string ToString() const;
  bool zero() const { return *this == Hash128(); }

  bool operator==(const Hash128&) const = default;

  std::array<std::uint32_t, 4> words{};
};

/// The list of every bundle on a storage: `{"bundles": {"<name>": "<hash>", …}}`.
class BundleManifest {
 public:
  /// A real manifest has some 60 bytes for each bundle, so this is room for about 70,000.
  static constexpr std::size_t kMaxBytes = 4 << 20;

  /// Null for a text of another form. An entry is left out, with a warning, if its hash is malformed or its
  /// name would lead out of a folder.
  static std::shared_ptr<const BundleManifest> Parse(std::string_view json);

  /// In the manifest's order.
  const std::vector<std::string>& bundle_names() const { return names_; }
  /// Zero for a bundle that is not listed.
  Hash128 HashOf(std::string_view bundle_name) const;

 private:
  std::vector<std::string> names_;
  std::vector<Hash128> hashes_;
};

}  // namespace platform
