#pragma once

#include <string>
#include <vector>

#include "bake/sound/instrument.h"

namespace bake {

struct Note {
  const Instrument* instrument = nullptr;
  double gain = 1;
  double start_seconds = 0;
  double seconds = 0;
  /// The pitch slides from the first to the second.
  double first_hertz = 0;
  double last_hertz = 0;
};

/// What one clip plays.
struct Score {
  std::string name;
  /// The path under which it also ships as a resource, if it does.
  std::string resource;
  std::vector<Note> notes;
  /// 0 for a clip that does not loop.
  double loop_seconds = 0;
  double peak_decibels = -9;
  /// How much of the room is heard, from 0 to 1.
  double room = 0;
};

/// Reads the clips of a .score file, whose form assets/sounds/README.md describes.
/// Throws an Error that names the line for whatever it cannot read.
std::vector<Score> ReadScores(const std::string& text);

}  // namespace bake
