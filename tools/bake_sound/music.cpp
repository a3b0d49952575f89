/*
 * Turns a score written as text into the looping tune. PlayLine reads one line of eighths for one
 * instrument, Strum and Drum play fixed patterns, and TimeOf puts them all on the same swung grid.
 * RecordMusic goes through the bars twice, with the room added in between, so that only the parts
 * of the first pass get echoes. The tape is exactly as long as the bars, so notes that ring past
 * the last bar sound over the first.
 */
#include "music.h"

#include <iterator>
#include <sstream>

#include "instruments.h"

namespace tide {
namespace {

constexpr double kBeatsPerMinute = 105;
// Half a beat: 30 / 105 is about 0.286 s, which makes a bar about 2.29 s.
constexpr double kEighth = 30 / kBeatsPerMinute;
constexpr int kEighthsPerBar = 8;
constexpr double kBar = kEighthsPerBar * kEighth;
// Off-beats come this share of an eighth late.
constexpr double kSwing = 0.07;
// Leaves headroom for the effects. Half of this, three times Gain's 0.15 and Fanfare's 0.29 add up
// to 0.99, just under the 1 that the baked sound test allows, so a louder peak in any of them can
// fail it.
constexpr double kPeak = 0.5;

// A line is a bar of eighths: a note, "." to hold it, or "-" to rest.
struct Chord {
  const char* bass;
  std::array<const char*, 3> strings;
};

constexpr Chord kC{"C3 . - G2 - - C3 -", {"G3", "C4", "E4"}};
constexpr Chord kDm{"D3 . - A2 - - D3 -", {"A3", "D4", "F4"}};
constexpr Chord kEm{"E2 . - B2 - - G2 -", {"B3", "E4", "G4"}};
constexpr Chord kF{"F2 . - C3 - - A2 -", {"A3", "C4", "F4"}};
constexpr Chord kG{"G2 . - D3 - - B2 -", {"B3", "D4", "G4"}};
constexpr Chord kAm{"A2 . - E2 - - A2 -", {"A3", "C4", "E4"}};

// A bar of the score, with one line for each melodic instrument. An empty line has no steps and so
// is silent.
struct Bar {
  Chord chord;
  const char* pan;
  const char* marimba = "";
  const char* chime = "";
};

constexpr Bar kScore[] = {
    // The pan sings the tune.
    {kC, "E5 . - G5 . - E5 D5"},
    {kAm, "C5 . E5 A4 . . - -"},
    {kF, "A4 . - C5 . - F5 E5"},
    {kG, "D5 . . - - G4 C5 D5"},
    {kC, "E5 . - G5 . - E5 G5"},
    {kF, "A5 . G5 F5 . - C5 E5"},
    {kG, "D5 . - B4 . G4 A4 B4"},
    {kC, "C5 . . - - - - -", "- - - - G4 A4 C5 D5"},
    // Again, with the marimba in harmony and a chime that answers.
    {kC, "E5 . - G5 . - E5 D5", "C5 . - E5 . - C5 B4"},
    {kAm, "C5 . E5 A4 . . - -", "A4 . C5 E4 . . - -", "- - - - - E6 C6 A5"},
    {kF, "A4 . - C5 . - F5 E5", "F4 . - A4 . - A4 C5"},
    {kG, "D5 . . - - G4 C5 D5", "B4 . . - - - - -", "- - G5 B5 D6 . - -"},
    {kC, "E5 . - G5 . - E5 G5", "C5 . - E5 . - C5 E5"},
    {kF, "A5 . C6 A5 . - G5 F5", "F5 . A5 F5 . - E5 C5"},
    {kG, "G5 . - D5 . - E5 D5", "B4 . - B4 . - C5 B4"},
    {kC, "C5 . . - - - - -", "E4 . . - - C5 E5 G5", "- - E6 G6 . - - -"},
    // The marimba takes a turn, and hands the tune back.
    {kF, "", "A5 . A5 - F5 . C5 F5"},
    {kG, "", "G5 . G5 - D5 . B4 D5"},
    {kEm, "", "E5 . G5 - B5 . A5 G5"},
    {kAm, "- - - - - A4 C5 E5", "A5 . E5 C5 . . - -"},
    {kDm, "F5 . . - - - - -", "- - F5 - D5 . A4 D5"},
    {kC, "G4 . . - - - - -", "E5 . E5 - C5 . G4 C5"},
    {kF, "A4 . C5 . F5 . A5 .", "F4 . A4 . C5 . F5 ."},
    {kG, "G5 . . - - G4 C5 D5", "B4 . . - - - - -", "- - D6 B5 G5 . - -"},
};

// A part's instrument, its gain against the other parts, and its place from -1 (left) to 1
// (right).
struct Player {
  Voice (*instrument)(double pitch, double seconds);
  double gain;
  double pan;
};

// Only odd eighths are late. Eighth 3 of bar 1 comes at 2.286 + 3.07 * 0.286, or about 3.163 s.
double TimeOf(int bar, int eighth) { return bar * kBar + (eighth + eighth % 2 * kSwing) * kEighth; }

// Plays "C5 . E5 A4 . . - -" as C5 for two eighths, E5 for one and A4 for three, then rests. A
// hold ends with its line, so no note is held into the next bar.
void PlayLine(Tape& tape, const Player& player, int bar, const char* line) {
  std::istringstream words(line);
  const std::vector<std::string> steps(std::istream_iterator<std::string>(words), {});
  for (int step = 0; step < std::ssize(steps); ++step) {
    // The dots after a note are already counted in its length, so they are passed over here like
    // rests.
    if (steps[step] == "." || steps[step] == "-") continue;
    int held = 1;
    while (step + held < std::ssize(steps) && steps[step + held] == ".") ++held;
    // Steps 0, 3 and 6 get the full gain.
    const double accent = step % 3 == 0 ? 1 : 0.84;  // three, three and two
    tape.Mix(TimeOf(bar, step), player.instrument(Pitch(steps[step]), held * kEighth),
             player.gain * accent, player.pan);
  }
}

// Strokes fall on eighths 2, 3, 5 and 6, where the gain is not zero. The strings enter 11 ms apart
// in the order of the chord, and are held for about half an eighth, which keeps the strokes short.
void Strum(Tape& tape, int bar, const Chord& chord) {
  constexpr double kBetweenStrings = 0.011;
  constexpr double kGains[kEighthsPerBar] = {0, 0, 0.12, 0.07, 0, 0.08, 0.12, 0};
  for (int step = 0; step < kEighthsPerBar; ++step) {
    if (kGains[step] == 0) continue;
    double time = TimeOf(bar, step);
    for (const char* string : chord.strings) {
      tape.Mix(time, Ukulele(Pitch(string), 0.55 * kEighth), kGains[step], -0.45);
      time += kBetweenStrings;
    }
  }
}

// The shaker's seed counts eighths from the start of the tune, so no two shakes have the same seed
// and yet each bake gives the same sound. Odd eighths are the louder ones.
void Drum(Tape& tape, int bar) {
  for (int step = 0; step < kEighthsPerBar; ++step) {
    tape.Mix(TimeOf(bar, step), Shaker(bar * kEighthsPerBar + step), step % 2 ? 0.3 : 0.17, 0.4);
  }
  // A low drum falls from 130 to 55 Hz on eighths 0 and 4, and a short high tick on 3 and 6
  // answers it from the left.
  for (const int step : {0, 4}) tape.Mix(TimeOf(bar, step), Slide(130, 55, 0.2), 0.3);
  for (const int step : {3, 6}) tape.Mix(TimeOf(bar, step), Slide(1150, 1046, 0.05), 0.09, -0.2);
  // Bars count from 0, so bars 3, 7, 11 and so on go past this line.
  if (bar % 4 != 3) return;
  // Bongos round off each phrase.
  tape.Mix(TimeOf(bar, 5), Slide(400, 294, 0.14), 0.18, 0.3);
  tape.Mix(TimeOf(bar, 6), Slide(400, 294, 0.14), 0.14, 0.3);
  tape.Mix(TimeOf(bar, 7), Slide(290, 196, 0.18), 0.2, 0.1);
}

}  // namespace

Tape RecordMusic() {
  // 24 bars make about 54.9 s.
  Tape tape(std::size(kScore) * kBar, Tape::Kind::kLoop);
  for (int bar = 0; bar < std::ssize(kScore); ++bar) {
    PlayLine(tape, {SteelPan, 0.36, 0.1}, bar, kScore[bar].pan);
    PlayLine(tape, {Marimba, 0.32, -0.2}, bar, kScore[bar].marimba);
    PlayLine(tape, {Chime, 0.12, 0.5}, bar, kScore[bar].chime);
    Strum(tape, bar, kScore[bar].chord);
  }
  // Echoes whatever is on the tape by now, so moving a part across this call changes whether it
  // gets the room.
  tape.AddRoom(0.3);
  // The bass and the drums stay dry, which keeps the low end clear.
  for (int bar = 0; bar < std::ssize(kScore); ++bar) {
    PlayLine(tape, {Bass, 0.34, 0}, bar, kScore[bar].chord.bass);
    Drum(tape, bar);
  }
  // Comes after the last Mix, since each part can raise the loudest level.
  tape.Normalize(kPeak);
  return tape;
}

}  // namespace tide
