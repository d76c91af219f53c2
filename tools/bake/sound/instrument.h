#pragma once

#include <array>
#include <string_view>

namespace bake {

/// One sine wave of an instrument's tone.
struct Partial {
  /// Its frequency as a multiple of the note's.
  double ratio = 0;
  double gain = 0;
  /// It falls to about a third in this time. 0 when it holds.
  double decay_seconds = 0;
};

/// A sound that a score can play notes on.
struct Instrument {
  std::string_view name;
  std::array<Partial, 4> partials{};
  /// Noise in a band around the note. Its ratio is the band's width as a share of the note's frequency.
  Partial noise;
  double attack_seconds = 0.004;
  /// How long it takes to fall silent after the note's end.
  double release_seconds = 0.05;
  double vibrato_hertz = 0;
  double vibrato_semitones = 0;
};

/// Throws an Error for an unknown name.
const Instrument& FindInstrument(std::string_view name);

}  // namespace bake
