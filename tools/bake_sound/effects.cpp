#include "effects.h"

#include "instruments.h"

namespace tide {
namespace {

struct Cue {
  double start;
  Voice voice;
  double gain = 1;
};

Tape Record(double seconds, double peak, const std::vector<Cue>& cues) {
  Tape tape(seconds, Tape::Kind::kOnce);
  for (const Cue& cue : cues) tape.Mix(cue.start, cue.voice, cue.gain);
  tape.AddRoom(0.12);
  tape.Normalize(peak);
  return tape;
}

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
  cues.push_back({start, Bass(Pitch("C3"), 0.6), 0.8});
  for (const char* note : {"E5", "G5", "C6"})
    cues.push_back({start, SteelPan(Pitch(note), 0.6), 0.6});
  for (const char* note : {"E6", "G6", "C7"})
    cues.push_back({start += 0.1, Chime(Pitch(note), 0.2), 0.3});
  return Record(1.6, 0.29, cues);
}

}  // namespace

std::vector<Tape> RecordEffects() {
  return {Confirm(), Cancel(), Gain(), MoneyStep(), PickUp(), PutDown(), Boost(), Fanfare()};
}

}  // namespace tide
