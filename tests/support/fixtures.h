#pragma once

#include <string>

#include "platform/ports/archive.h"

namespace support {

/// The bytes of a zip archive.
std::string Zip(const platform::ArchiveFiles& files);

/// The bytes of a WAV file: a sine tone whose peaks reach `amplitude`, of at most 1.
std::string ToneWav(float seconds, float amplitude = 0.5f, float hertz = 440);

/// The most memory that this process has held at once, in kB.
long PeakMemoryKb();

}  // namespace support
