/*
 * Reads the text of a score into one Score per clip. ReadLine opens a Draft at each "clip" line
 * and hands the other lines to the newest draft. A Draft gathers parts, whose times stay in beats,
 * along with tempo, loop and other settings. Finish runs once the whole text is read, repeats the
 * parts to fill the loop and turns beats into seconds, so the settings may stand before or after
 * the notes.
 */
#include "bake/sound/score.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <tuple>
#include <utility>

#include "bake/error.h"

namespace bake {
namespace {

constexpr double kConcertPitchHertz = 440;
constexpr int kConcertPitchSemitone = 4 * 12 + 9;
constexpr double kMostBeats = 512;
// Beat lengths such as 0.1 have no exact binary form, so their sums are compared with some slack.
constexpr double kBeatTolerance = 1e-6;

/// Splits at the first `separator`. The second half is empty when there is none.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

double ReadNumber(std::string_view text, double least, double most) {
  // Text that does not parse leaves the NaN in place, and no range contains it. That also catches
  // an empty text, where the parser stops at the end without having read anything.
  double number = NAN;
  const bool whole_text = std::from_chars(text.begin(), text.end(), number).ptr == text.end();
  if (!whole_text || !(number >= least && number <= most)) {
    throw Error("\"{}\" is not a number from {} to {}", text, least, most);
  }
  return number;
}

double ReadHertz(std::string_view pitch) {
  // A letter's position is its distance from C in semitones; the spaces stand for the black keys.
  constexpr std::string_view kLetters = "C D EF G A B";
  const std::string_view accidental = pitch.size() > 2 ? pitch.substr(1, pitch.size() - 2) : "";
  if (pitch.size() < 2 || kLetters.find(pitch.front()) == std::string_view::npos || pitch.back() < '0' ||
      pitch.back() > '7' || !(accidental.empty() || accidental == "#" || accidental == "b")) {
    throw Error("\"{}\" is not a pitch", pitch);
  }
  // "A4" is 4 * 12 + 9 = 57, the concert pitch, so 440 Hz. "Bb3" is 36 + 11 - 1 = 46, eleven
  // semitones lower, about 233 Hz.
  const int semitone = (pitch.back() - '0') * 12 + static_cast<int>(kLetters.find(pitch.front())) +
                       (accidental == "#") - (accidental == "b");
  return kConcertPitchHertz * std::exp2((semitone - kConcertPitchSemitone) / 12.0);
}

/// The notes of one instrument. Until the clip is complete their times are in beats.
struct Part {
  const Instrument* instrument = nullptr;
  double gain = 1;
  std::vector<Note> notes;
  double beats = 0;
  double note_beats = 1;

  // A word is a chord with an optional length, which then holds for later words too. "C4+E4:2 G4
  // -" starts two notes at beat 0 and one at beat 2, rests from beat 4, and leaves beats at 6.
  void Add(std::string_view word) {
    auto [chord, length] = Split(word, ':');
    if (!length.empty()) note_beats = ReadNumber(length, 0.01, kMostBeats);
    for (std::string_view pitch; chord != "-" && !chord.empty();) {
      std::tie(pitch, chord) = Split(chord, '+');
      const auto [first, last] = Split(pitch, '>');
      notes.push_back(
          {instrument, gain, beats, note_beats, ReadHertz(first), ReadHertz(last.empty() ? first : last)});
    }
    beats += note_beats;
  }
};

/// A clip while it is being read.
class Draft {
 public:
  explicit Draft(std::string name) : score_{std::move(name)} {}

  void Follow(const std::string& keyword, std::istream& words) {
    std::string word;
    // A line that starts with a bar carries on the latest part. Before any part it falls through
    // to the error at the end.
    if (keyword == "|" && !parts_.empty()) return AddNotes(words);
    words >> word;
    if (keyword == "part") {
      std::string gain;
      words >> gain;
      parts_.push_back({&FindInstrument(word), ReadNumber(gain, 0.001, 10)});
      AddNotes(words);
    } else if (keyword == "tempo") {
      beat_seconds_ = 60 / ReadNumber(word, 20, 2000);
    } else if (keyword == "loop") {
      loop_beats_ = ReadNumber(word, 0.1, kMostBeats);
    } else if (keyword == "peak") {
      score_.peak_decibels = ReadNumber(word, -60, -1);
    } else if (keyword == "room") {
      score_.room = ReadNumber(word, 0, 1);
    } else if (keyword == "resource") {
      score_.resource = word;
    } else {
      throw Error("\"{}\" cannot stand here", keyword);
    }
  }

  Score Finish() {
    score_.loop_seconds = loop_beats_ * beat_seconds_;
    for (const Part& part : parts_) {
      for (int round = 0; round < CountRounds(part); ++round) {
        for (Note note : part.notes) {
          // The note is a copy, so the part's own times stay in beats for the next round. A note
          // at beat 1 of a 4-beat part, in round 2 at half a second per beat, starts at (1 + 8) *
          // 0.5 = 4.5 s.
          note.start_seconds = (note.start_seconds + round * part.beats) * beat_seconds_;
          note.seconds *= beat_seconds_;
          score_.notes.push_back(note);
        }
      }
    }
    if (score_.notes.empty()) throw Error("clip \"{}\" has no notes", score_.name);
    // Moves the score out, so a draft can be finished just once.
    return std::move(score_);
  }

 private:
  void AddNotes(std::istream& words) {
    for (std::string word; words >> word;) {
      if (word != "|") parts_.back().Add(word);
    }
  }

  /// A part repeats until it fills the loop. One that cannot has been miscounted.
  int CountRounds(const Part& part) const {
    // Without a loop each part plays once, whatever its length.
    if (loop_beats_ == 0) return 1;
    const double rounds = std::round(loop_beats_ / part.beats);
    // A part of 3 beats in a loop of 8 rounds to 3 times, misses by 1 and is refused. A part
    // without beats gives infinity times 0, a NaN, which the negated comparison refuses as well.
    if (!(std::abs(rounds * part.beats - loop_beats_) < kBeatTolerance)) {
      throw Error("clip \"{}\": the {} beats of the {} do not fill a loop of {}", score_.name, part.beats,
                  part.instrument->name, loop_beats_);
    }
    return static_cast<int>(rounds);
  }

  Score score_;
  std::vector<Part> parts_;
  double beat_seconds_ = 1;
  double loop_beats_ = 0;
};

void ReadLine(const std::string& line, std::vector<Draft>& drafts) {
  std::istringstream words(line);
  std::string keyword;
  if (!(words >> keyword) || keyword.starts_with('#')) return;
  if (keyword == "clip") {
    std::string name;
    // The name is the rest of the line and may contain spaces.
    if (!std::getline(words >> std::ws, name)) throw Error("a clip needs a name");
    drafts.emplace_back(name.substr(0, name.find_last_not_of(" \t\r") + 1));
  } else if (drafts.empty()) {
    throw Error("expected \"clip\"");
  } else {
    drafts.back().Follow(keyword, words);
  }
}

}  // namespace

std::vector<Score> ReadScores(const std::string& text) {
  std::vector<Draft> drafts;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    At(fmt::format("line {}", ++number), [&] { ReadLine(line, drafts); });
  }
  std::vector<Score> scores;
  // Errors found here name the clip, since they belong to no single line.
  for (Draft& draft : drafts) scores.push_back(draft.Finish());
  return scores;
}

}  // namespace bake
