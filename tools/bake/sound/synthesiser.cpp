/*
 * Renders a score to 16-bit samples and wraps samples as a WAV file. Synthesise has Play mix each
 * note into one growing wave, adds the room, and then either folds the wave into its loop or trims
 * its tail. Scaling to the wanted peak comes last, when the loudest sample is known. Each note is
 * first traced into per-sample pitch and loudness, which its partials and noise then share.
 */
#include "bake/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <utility>

#include "bake/bytes.h"

namespace bake {
namespace {

using Wave = std::vector<double>;

constexpr double kTurn = 2 * std::numbers::pi;
/// Partials above this would fold back as false low notes, or be shrill.
constexpr double kHighestHertz = 9000;
/// A tail this far below the peak (60 dB) is cut off.
constexpr double kSilence = 0.001;
constexpr double kFadeOutSeconds = 0.01;

// The room: echoes whose lengths share no factor, each a little duller every time round.
constexpr size_t kEchoSamples[] = {557, 673, 797, 919, 1049, 1187};
constexpr double kEchoDecaySeconds = 0.17;
constexpr double kEchoBrightness = 0.6;
constexpr double kRoomTailSeconds = 1.5;

size_t ToSamples(double seconds) { return std::lround(seconds * kSamplesPerSecond); }

// Eases in and out between 0 and 1: a share of 0.25 gives about 0.16, and 0.5 gives 0.5.
double SmoothStep(double share) { return share >= 1 ? 1 : share * share * (3 - 2 * share); }

// The factor that, applied at each sample, leaves 1/e of the gain after decay_seconds. A decay of
// 0 gives 1, which holds the gain.
double DecayPerSample(double decay_seconds) {
  return decay_seconds > 0 ? std::exp(-1 / (decay_seconds * kSamplesPerSecond)) : 1;
}

/// A note sample by sample, as all its partials share it.
struct Moment {
  double radians_per_sample = 0;
  double loudness = 0;
};

std::vector<Moment> Trace(const Note& note) {
  const Instrument& instrument = *note.instrument;
  const double end_seconds = note.seconds + instrument.release_seconds;
  // Sliding in octaves sounds even: from 220 to 880 Hz is 2 octaves, so halfway through the note
  // the pitch is 440 Hz, not 550.
  const double slide_octaves = std::log2(note.last_hertz / note.first_hertz);
  std::vector<Moment> moments(ToSamples(end_seconds));
  double seconds = 0;
  for (Moment& moment : moments) {
    const double vibrato =
        instrument.vibrato_semitones * std::sin(kTurn * instrument.vibrato_hertz * seconds);
    // The slide is complete at the note's end, and the release stays on the last pitch.
    const double octaves = slide_octaves * std::min(seconds / note.seconds, 1.0) + vibrato / 12;
    moment.radians_per_sample = kTurn * note.first_hertz * std::exp2(octaves) / kSamplesPerSecond;
    // The second factor is 1 until the note's end and then falls to 0. As the two are multiplied,
    // a note that ends during its attack fades from the level it has reached, without a jump.
    moment.loudness = note.gain * SmoothStep(seconds / instrument.attack_seconds) *
                      SmoothStep((end_seconds - seconds) / instrument.release_seconds);
    seconds += 1.0 / kSamplesPerSecond;
  }
  return moments;
}

void AddPartial(const Partial& partial, std::span<const Moment> moments, std::span<double> out) {
  const double decay = DecayPerSample(partial.decay_seconds);
  double gain = partial.gain;
  double phase = 0;
  // Stops once the partial has decayed to a millionth, and skips unused partials, whose gain is 0,
  // at once.
  for (size_t i = 0; i < moments.size() && gain > kSilence * kSilence; ++i, gain *= decay) {
    out[i] += gain * moments[i].loudness * std::sin(phase);
    // The phase is summed step by step, so a changing pitch bends the wave without breaking it.
    phase += moments[i].radians_per_sample * partial.ratio;
  }
}

/// White noise through a resonator that follows the note.
void AddNoise(const Partial& noise, std::span<const Moment> moments, std::minstd_rand& dice,
              std::span<double> out) {
  const double decay = DecayPerSample(noise.decay_seconds);
  double gain = noise.gain;
  double last = 0;
  double before_last = 0;
  for (size_t i = 0; i < moments.size(); ++i, gain *= decay) {
    const double radians = moments[i].radians_per_sample;
    // The closer this is to 1, the longer the resonator rings and the narrower its band. A ratio
    // of 0.5 at 1000 Hz gives a band about 500 Hz wide.
    const double ring = std::exp(-radians * noise.ratio / 2);
    const double white = 2.0 * static_cast<double>(dice()) / std::minstd_rand::max() - 1;
    // This much going in comes out equally loud at every pitch.
    const double input = white * std::sin(radians) * std::sqrt(1 - ring * ring);
    // The new value is worked out from both old ones before the exchange stores it and hands the
    // previous one back.
    before_last =
        std::exchange(last, input + 2 * ring * std::cos(radians) * last - ring * ring * before_last);
    out[i] += gain * moments[i].loudness * last;
  }
}

void Play(const Note& note, std::minstd_rand& dice, Wave& wave) {
  const std::vector<Moment> moments = Trace(note);
  const size_t start = ToSamples(note.start_seconds);
  // Grows but does not shrink, so notes may overlap and come in any order. The span below has to
  // be taken after this, as resizing can move the samples.
  wave.resize(std::max(wave.size(), start + moments.size()));
  const std::span<double> out = std::span(wave).subspan(start);
  // The higher end of a slide decides, so a partial does not drop out midway. At 1760 Hz a ratio
  // of 5.4 gives 9504 Hz and is left out.
  const double top_hertz = std::max(note.first_hertz, note.last_hertz);
  for (const Partial& partial : note.instrument->partials) {
    if (partial.ratio * top_hertz < kHighestHertz) AddPartial(partial, moments, out);
  }
  if (note.instrument->noise.gain > 0) AddNoise(note.instrument->noise, moments, dice, out);
}

void AddRoom(double amount, Wave& wave) {
  wave.resize(wave.size() + ToSamples(kRoomTailSeconds));
  // The echoes are fed from this copy. Reading from the wave itself would send each echo line's
  // output into the next.
  const Wave dry = wave;
  for (const size_t delay : kEchoSamples) {
    // The loss over one trip round the line. Raising it to the line's length makes short and long
    // lines die away at the same pace.
    const double feedback = std::pow(DecayPerSample(kEchoDecaySeconds), delay);
    Wave line(delay);
    double echo = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      // Moving just part of the way to the delayed sample smooths the echo, which dulls its high
      // notes further on each trip.
      echo = std::lerp(echo, line[i % delay], kEchoBrightness);
      line[i % delay] = dry[i] + echo * feedback;
      wave[i] += echo * amount / std::size(kEchoSamples);
    }
  }
}

Wave WrapAround(const Wave& wave, size_t length) {
  Wave loop(length);
  // What rings on past the loop's end is added to its start, so the repeat has no seam: in a loop
  // of 1000 samples, sample 1200 lands on 200. A shorter wave is filled up with silence.
  for (size_t i = 0; i < wave.size(); ++i) loop[i % length] += wave[i];
  return loop;
}

double PeakOf(const Wave& wave) {
  const auto [lowest, highest] = std::ranges::minmax(wave);
  return std::max(-lowest, highest);
}

void TrimTail(Wave& wave) {
  // The loudest sample is not below this floor, so the trimming stops there at the latest. In a
  // silent wave the floor is 0 and nothing is removed.
  const double floor = PeakOf(wave) * kSilence;
  while (std::abs(wave.back()) < floor) wave.pop_back();
  const size_t fade = std::min(wave.size(), ToSamples(kFadeOutSeconds));
  // Counts from the back: the last sample becomes 0, so the clip ends without a click.
  for (size_t i = 0; i < fade; ++i) wave[wave.size() - 1 - i] *= static_cast<double>(i) / fade;
}

}  // namespace

std::vector<int16_t> Synthesise(const Score& score) {
  Wave wave;
  std::minstd_rand dice;  // always the same seed, for the same bytes
  for (const Note& note : score.notes) Play(note, dice, wave);
  if (score.room > 0) AddRoom(score.room, wave);
  // The room is added before this, so that its tail wraps round too. A loop is not trimmed, since
  // its length must match its beats.
  if (score.loop_seconds > 0) {
    wave = WrapAround(wave, ToSamples(score.loop_seconds));
  } else {
    TrimTail(wave);
  }

  // Decibels relative to full scale: -20 gives a tenth, so the loudest sample lands at about 3277.
  const double scale = INT16_MAX * std::pow(10, score.peak_decibels / 20) / PeakOf(wave);
  std::vector<int16_t> samples;
  for (const double sample : wave) samples.push_back(static_cast<int16_t>(std::lround(sample * scale)));
  return samples;
}

std::string EncodeWav(const std::vector<int16_t>& samples) {
  constexpr uint16_t kPcm = 1;
  constexpr uint16_t kChannels = 1;
  constexpr uint16_t kBytesPerSample = 2;
  constexpr uint32_t kFormatBytes = 16;
  // The bytes between the size field and the samples: 4 for "WAVE", 8 + 16 for the format chunk
  // and 8 for the data chunk's name and size.
  constexpr uint32_t kHeaderBytesAfterSize = 36;
  const auto data_bytes = static_cast<uint32_t>(samples.size() * kBytesPerSample);

  std::string wav = "RIFF";
  Append(wav, kHeaderBytesAfterSize + data_bytes);
  wav += "WAVEfmt ";
  Append(wav, kFormatBytes);
  Append(wav, kPcm);
  Append(wav, kChannels);
  Append<uint32_t>(wav, kSamplesPerSecond);
  Append<uint32_t>(wav, kSamplesPerSecond * kBytesPerSample);
  Append(wav, kBytesPerSample);
  Append<uint16_t>(wav, kBytesPerSample * 8);
  wav += "data";
  Append(wav, data_bytes);
  for (const int16_t sample : samples) Append(wav, sample);
  return wav;
}

}  // namespace bake
