/*
 * Holds the fixed table of instruments and looks them up by name. Each entry describes a sound by
 * up to four sine partials, a band of noise, an envelope and a vibrato; what it leaves out keeps
 * the defaults of Instrument.
 */
#include "bake/sound/instrument.h"

#include <algorithm>

#include "bake/error.h"

namespace bake {
namespace {

// Partials and noise read as ratio, gain and decay in seconds. Without a third number the partial
// holds for as long as the note does, and unused slots have a gain of 0 and stay silent. Two close
// ratios beat against each other: in "pad" 1 and 1.004 at 440 Hz lie 1.76 Hz apart, a slow swell.
constexpr Instrument kInstruments[] = {
    // Struck and plucked
    {.name = "bell",
     .partials = {{{1, 1, 0.55}, {2, 0.22, 0.3}, {3, 0.08, 0.16}, {5.4, 0.03, 0.05}}},
     .release_seconds = 1.2},
    {.name = "glint", .partials = {{{1, 1, 0.09}, {2, 0.12, 0.05}}}, .release_seconds = 0.3},
    {.name = "marimba",
     .partials = {{{1, 1, 0.22}, {4, 0.16, 0.04}, {9.9, 0.03, 0.012}}},
     .release_seconds = 0.5},
    {.name = "harp",
     .partials = {{{1, 1, 0.6}, {2, 0.35, 0.3}, {3, 0.14, 0.16}, {4, 0.05, 0.1}}},
     .attack_seconds = 0.006,
     .release_seconds = 0.7},
    {.name = "bass",
     .partials = {{{1, 1, 0.8}, {2, 0.45, 0.45}, {3, 0.18, 0.25}}},
     .attack_seconds = 0.012,
     .release_seconds = 0.2},
    {.name = "wood", .partials = {{{1, 1, 0.022}, {2.6, 0.3, 0.01}}}, .attack_seconds = 0.002},
    {.name = "bubble", .partials = {{{1, 1, 0.07}, {2, 0.08, 0.04}}}},
    {.name = "spring",
     .partials = {{{1, 1, 0.2}, {2, 0.4, 0.14}, {3, 0.15, 0.1}}},
     .attack_seconds = 0.01,
     .release_seconds = 0.15,
     .vibrato_hertz = 15,
     .vibrato_semitones = 1.6},
    // Blown and sung
    {.name = "flute",
     .partials = {{{1, 1}, {2, 0.16}, {3, 0.05}}},
     .attack_seconds = 0.06,
     .release_seconds = 0.18,
     .vibrato_hertz = 5,
     .vibrato_semitones = 0.08},
    {.name = "horn",
     .partials = {{{1, 1}, {2, 0.5, 1.5}, {3, 0.28, 0.8}, {4, 0.1, 0.5}}},
     .attack_seconds = 0.025,
     .release_seconds = 0.12,
     .vibrato_hertz = 5.5,
     .vibrato_semitones = 0.05},
    {.name = "pad",
     .partials = {{{1, 1}, {1.004, 0.5}, {2, 0.15}}},
     .attack_seconds = 0.5,
     .release_seconds = 0.8},
    {.name = "chirp",
     .partials = {{{1, 1}, {2, 0.55, 0.2}, {3, 0.3, 0.08}, {4, 0.1, 0.05}}},
     .attack_seconds = 0.025,
     .release_seconds = 0.04,
     .vibrato_hertz = 9,
     .vibrato_semitones = 0.3},
    // Noises
    {.name = "breath", .noise = {0.5, 1}, .attack_seconds = 0.1, .release_seconds = 0.1},
    {.name = "puff", .noise = {0.9, 1, 0.12}, .attack_seconds = 0.006, .release_seconds = 0.2},
    {.name = "tick", .noise = {0.4, 1, 0.015}, .attack_seconds = 0.003},
};

}  // namespace

// The reference stays valid for the whole run because the table is static, so notes can keep
// pointers to its entries. Names must match exactly, including case.
const Instrument& FindInstrument(std::string_view name) {
  const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
  if (found == std::end(kInstruments)) throw Error("\"{}\" is not an instrument", name);
  return *found;
}

}  // namespace bake
