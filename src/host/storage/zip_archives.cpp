#include "host/storage/zip_archives.h"

#include <zip.h>

#include <memory>

namespace host {

using namespace platform;

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive Open(std::string_view bytes) {
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  if (!archive) zip_source_free(source);  // an archive that opens owns its source
  return {archive, &zip_discard};
}

constexpr std::size_t kChunkBytes = 64 << 10;

/// Nothing unless the file has exactly the size that it claims, and its checksum. The bytes are kept as they
/// come, so a damaged size claims no more memory than the archive really fills.
std::optional<std::string> Read(zip_t* archive, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                &zip_fclose);
  if (!file) return std::nullopt;
  std::string bytes;
  std::string chunk(kChunkBytes, '\0');
  // The checksum is tested only by a read that meets the end.
  for (zip_int64_t count; (count = zip_fread(file.get(), chunk.data(), chunk.size())) != 0;) {
    if (count < 0 || bytes.size() + count > entry.size) return std::nullopt;
    bytes.append(chunk, 0, count);
  }
  return bytes.size() == entry.size ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace

std::optional<ArchiveFiles> ZipArchives::Unpack(std::string_view bytes) const {
  if (bytes.empty()) return std::nullopt;  // libzip would take it for an archive without files
  const Archive archive = Open(bytes);
  if (!archive) return std::nullopt;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count > kMaxFiles) return std::nullopt;

  ArchiveFiles files;
  std::size_t room = kMaxUnpackedBytes;
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t entry;
    if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || entry.size > room) return std::nullopt;
    room -= entry.size;
    auto contents = Read(archive.get(), entry);
    if (!contents) return std::nullopt;
    files.emplace(entry.name, std::move(*contents));
  }
  return files;
}

}  // namespace host
