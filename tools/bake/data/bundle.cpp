/*
 * Packs named byte strings into a zip archive held in memory, and makes short hashes of bytes.
 * Pack opens an archive over a memory buffer, queues the files through AddEntry, closes the
 * archive so that it gets written, and then reads the buffer back with ReadAll. A libzip call that
 * fails throws through Require, and the smart pointers release what is still held.
 */
#include "bake/data/bundle.h"

#include <glib.h>
#include <zip.h>

#include <memory>

#include "bake/error.h"

namespace bake {
namespace {

// SHA-256 gives 64 digits; the first 32 that are kept hold 128 bits.
constexpr size_t kHashDigits = 32;
// Noon on the first day that a zip archive can name, in its own encoding.
constexpr zip_uint16_t kEntryTime = 12 << 11;
constexpr zip_uint16_t kEntryDate = 1 << 5 | 1;
constexpr zip_uint32_t kCompressionLevel = 6;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

void Require(bool success) {
  if (!success) throw Error("a bundle cannot be packed");
}

void AddEntry(zip_t* archive, const std::string& name, const std::string& bytes) {
  // The final 0 leaves the bytes in the caller's hands, so they must live until zip_close has read
  // them. Pack's map does.
  Source source(zip_source_buffer(archive, bytes.data(), bytes.size(), 0), zip_source_free);
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  Require(index >= 0);
  source.release();  // the archive has taken it

  // Sound hardly shrinks, and unpacking it would hold up the start of the game.
  const zip_int32_t method = name.ends_with(".wav") ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  Require(zip_set_file_compression(archive, index, method, kCompressionLevel) == 0);
  Require(zip_file_set_dostime(archive, index, kEntryTime, kEntryDate, 0) == 0);
}

std::string ReadAll(zip_source_t* source) {
  zip_stat_t facts;
  Require(zip_source_stat(source, &facts) == 0 && zip_source_open(source) == 0);
  std::string bytes(facts.size, '\0');
  Require(zip_source_read(source, bytes.data(), bytes.size()) == std::ssize(bytes));
  zip_source_close(source);
  return bytes;
}

}  // namespace

std::string Pack(const Files& files) {
  const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
  Require(archive != nullptr);
  // Without this second reference, zip_close would free the buffer before ReadAll gets to it.
  zip_source_keep(memory.get());  // the archive frees it too

  // The map runs through its names in sorted order, so the order of entries is fixed too.
  for (const auto& [name, bytes] : files) AddEntry(archive.get(), name, bytes);
  Require(zip_close(archive.get()) == 0);
  // A successful zip_close has freed the archive. If it fails, Require throws first and
  // zip_discard does the freeing.
  archive.release();
  return ReadAll(memory.get());
}

std::string ContentHash(std::string_view bytes) {
  const std::unique_ptr<gchar, decltype(&g_free)> digits(
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()),
                                  bytes.size()),
      g_free);
  return {digits.get(), kHashDigits};
}

}  // namespace bake
