/*
 * Builds small zip and WAV files in memory for tests to feed to the platform, and reads this
 * process's peak memory from the kernel.
 */
#include "support/fixtures.h"

#include <zip.h>

#include <cmath>
#include <fstream>
#include <numbers>

#include "host/storage/folders.h"
#include "platform/core/files.h"

namespace support {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSampleBytes = 2;

std::string LittleEndian(std::size_t number, int width) {
  std::string bytes;
  // The cast keeps the lowest byte of each shift, so 44100 in width 4 becomes the bytes 44 AC 00
  // 00.
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(number >> 8 * i);
  return bytes;
}

std::string Chunk(const char* id, const std::string& contents) {
  return id + LittleEndian(contents.size(), 4) + contents;
}

}  // namespace

std::string Zip(const platform::ArchiveFiles& files) {
  // libzip writes no file for an archive without entries, which is nothing but its closing record.
  if (files.empty()) return "PK\5\6" + std::string(18, '\0');
  const host::TemporaryFolder folder;
  const std::string path = folder.path() + "/archive.zip";
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : files) {
    // The zero leaves the buffer with the caller, and libzip reads it only in `zip_close`, so
    // `files` must stay alive and unchanged until then.
    zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
  }
  zip_close(archive);
  return platform::Files::Read(path).value();
}

std::string ToneWav(float seconds, float amplitude, float hertz) {
  std::string data;
  for (long i = 0, count = std::lround(seconds * kSampleRate); i < count; ++i) {
    const double level = amplitude * std::sin(2 * std::numbers::pi * hertz * i / kSampleRate);
    // A negative level wraps round when it becomes unsigned, and its low two bytes are still the
    // two's complement sample: -1 gives FF FF.
    data += LittleEndian(std::lround(level * INT16_MAX), kSampleBytes);
  }
  const std::string pcm_in_one_channel = LittleEndian(1, 2) + LittleEndian(1, 2);
  // Samples per second, then bytes per second: 44100 and 88200.
  const std::string rates = LittleEndian(kSampleRate, 4) + LittleEndian(kSampleRate * kSampleBytes, 4);
  const std::string widths = LittleEndian(kSampleBytes, 2) + LittleEndian(kSampleBytes * 8, 2);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", pcm_in_one_channel + rates + widths) + Chunk("data", data));
}

long PeakMemoryKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // `stol` skips the blanks after the colon and stops at the unit behind the number.
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(line.find(':') + 1));
  }
  return 0;
}

}  // namespace support
