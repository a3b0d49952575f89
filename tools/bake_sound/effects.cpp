/*
 * Writes short scores as lists of cues and records each on a tape that plays once. Every score
 * ends in Record, which mixes the cues, adds a little room and then sets the peak, so the gains
 * within a score matter only against one another. The longer scores first build their list, with a
 * running start time or through Play, which counts in eighths.
 */
#include "effects.h"

#include "instruments.h"

namespace tide {
namespace {

// One voice on the tape: `start` is in seconds, and `gain` is relative to the other cues.
struct Cue {
  double start;
  Voice voice;
  double gain = 1;
};

// The order matters: the room needs all the cues on the tape, and its echoes can raise the loudest
// level, so the peak is set last. Whatever runs past `seconds` is dropped.
Tape Record(double seconds, double peak, const std::vector<Cue>& cues) {
  Tape tape(seconds, Tape::Kind::kOnce);
  for (const Cue& cue : cues) tape.Mix(cue.start, cue.voice, cue.gain);
  tape.AddRoom(0.12);
  tape.Normalize(peak);
  return tape;
}

// Rises from G5 to C6, where Cancel falls from E5 to C5. The second note could ring until 0.05 +
// 0.03 + 4 * 0.05 = 0.28 s, so the tape ends first and the fade in Save covers the cut.
Tape Confirm() {
  return Record(0.24, 0.24,
                {{0, Marimba(Pitch("G5"), 0.02), 0.7}, {0.05, Marimba(Pitch("C6"), 0.03)}});
}

Tape Cancel() {
  return Record(0.26, 0.24,
                {{0, Marimba(Pitch("E5"), 0.02)}, {0.06, Marimba(Pitch("C5"), 0.03), 0.85}});
}

Tape Gain() {
  return Record(0.45, 0.15,
                {{0, Chime(Pitch("C6"), 0.02), 0.7},
                 {0.055, Chime(Pitch("E6"), 0.02), 0.7},
                 {0.11, Chime(Pitch("G6"), 0.08), 0.8}});
}

// The game plays it every 0.3 s, so its three clinks run on into an even patter.
Tape MoneyStep() {
  return Record(0.3, 0.15,
                {{0, Slide(Pitch("D6"), Pitch("E6"), 0.09)},
                 {0.1, Slide(Pitch("E6"), Pitch("G6"), 0.09), 0.7},
                 {0.2, Slide(Pitch("G6"), Pitch("A6"), 0.09), 0.55}});
}

Tape PickUp() { return Record(0.16, 0.22, {{0, Slide(Pitch("E4"), Pitch("A5"), 0.13)}}); }

Tape PutDown() { return Record(0.16, 0.22, {{0, Slide(Pitch("E5"), Pitch("E4"), 0.13)}}); }

// Seven chimes climb over one long slide. The last starts at 0.3 s and rings for 0.06 + 4 * 0.07 =
// 0.34 s, which fits in the 0.7.
Tape Boost() {
  std::vector<Cue> cues{{0, Slide(Pitch("C4"), Pitch("C5"), 0.4), 0.9}};
  double start = 0;
  for (const char* note : {"C5", "E5", "G5", "A5", "C6", "E6", "G6"}) {
    cues.push_back({start, Chime(Pitch(note), 0.06), 0.6});
    start += 0.05;
  }
  return Record(0.7, 0.27, cues);
}

Tape Fanfare() {
  std::vector<Cue> cues;
  double start = 0;
  for (const char* note : {"G4", "C5", "E5", "G5", "G5", "E5"}) {
    cues.push_back({start, SteelPan(Pitch(note), 0.05)});
    start += 0.11;
  }
  // After six notes `start` is 0.66 s. The bass and the three pans below share it, which makes
  // them a chord.
  cues.push_back({start, Bass(Pitch("C3"), 0.6), 0.8});
  for (const char* note : {"E5", "G5", "C6"})
    cues.push_back({start, SteelPan(Pitch(note), 0.6), 0.6});
  // Each chime moves `start` on before using it, so they come at 0.76, 0.86 and 0.96 s, after the
  // chord.
  for (const char* note : {"E6", "G6", "C7"})
    cues.push_back({start += 0.1, Chime(Pitch(note), 0.2), 0.3});
  return Record(1.6, 0.29, cues);
}

// In eighths of a second or so, which keeps the score below readable.
struct Note {
  double at;
  const char* pitch;
  double held;
};

// Appends to `cues`, so parts written in separate calls sound together. An eighth is 0.2 s here:
// {0.75, "A6", 1.5} starts at 0.15 s and is held for 0.3 s.
void Play(std::vector<Cue>& cues, Voice (*instrument)(double, double), double gain,
          std::initializer_list<Note> notes) {
  constexpr double kEighth = 0.2;
  for (const Note& note : notes) {
    cues.push_back({note.at * kEighth, instrument(Pitch(note.pitch), note.held * kEighth), gain});
  }
}

}  // namespace

Tape RecordAudioAd() {
  std::vector<Cue> cues;
  // Two chimes call for the ear, then the pan runs up, turns and lands on a chord.
  Play(cues, Chime, 1, {{0, "E6", 0.5}, {0.75, "A6", 1.5}});
  // The last note is held until eighth 19, or 3.8 s, which leaves 0.3 s of the tape for it to ring
  // out.
  Play(cues, SteelPan, 1,
       {{3, "C5", 1},
        {4, "E5", 1},
        {5, "G5", 1},
        {6, "A5", 1.5},
        {7.5, "G5", 0.5},
        {8, "F5", 1},
        {9, "A5", 1},
        {10, "C6", 1},
        {11, "D6", 1},
        {12, "B5", 1},
        {13, "G5", 1},
        {14, "D6", 1},
        {15, "C6", 4}});
  Play(cues, Marimba, 0.45, {{15, "E5", 4}, {15, "G5", 4}});
  Play(cues, Chime, 0.3, {{15, "E6", 0.5}, {15.33, "G6", 0.5}, {15.66, "C7", 1.5}});
  Play(cues, Bass, 0.8, {{3, "C3", 3}, {6, "A2", 2}, {8, "F2", 4}, {12, "G2", 3}, {15, "C3", 4}});
  // Only the first entry spells out its types, and the others take theirs from it.
  for (const auto& [at, chord] : {std::pair{3.0, std::array{"G3", "C4", "E4"}},
                                  {6.0, {"A3", "C4", "E4"}},
                                  {8.0, {"A3", "C4", "F4"}},
                                  {10.0, {"A3", "C4", "F4"}},
                                  {12.0, {"B3", "D4", "G4"}},
                                  {15.0, {"G3", "C4", "E4"}}}) {
    constexpr double kBetweenStrings = 0.06;  // in eighths
    // The strings start 0.06 * 0.2 s = 12 ms apart, which makes a strum of the chord.
    for (int string = 0; string < 3; ++string) {
      Play(cues, Ukulele, 0.22, {{at + string * kBetweenStrings, chord[string], 0.6}});
    }
  }
  // Shakes on each eighth under the tune and stops before the last chord at 15. The step is also
  // the seed, so the shakes differ from one another but are the same in each bake. The 0.2 has to
  // match the eighth in Play.
  for (int step = 3; step < 15; ++step) {
    cues.push_back({step * 0.2, Shaker(step), step % 2 ? 0.35 : 0.2});
  }
  return Record(4.1, 0.32, cues);
}

// The position is the number in the file name, so Gain becomes se2.wav. A new effect belongs at
// the end, or the later ones change their numbers.
std::vector<Tape> RecordEffects() {
  return {Confirm(), Cancel(), Gain(), MoneyStep(), PickUp(), PutDown(), Boost(), Fanfare()};
}

}  // namespace tide
