#include "instruments.h"

#include <cmath>
#include <numbers>
#include <random>

namespace tide {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// One of the sine waves that a struck or plucked note is made of.
struct Partial {
  double ratio;  // to the pitch
  double gain;
  double decay;  // the seconds in which it falls to a third
};

// The note rings freely while it is held, and is then damped over `damping` seconds.
Voice Struck(double pitch, double seconds, double damping, std::vector<Partial> partials) {
  return {seconds + 4 * damping, [=, partials = std::move(partials)](double time) {
            double level = 0;
            for (const auto& [ratio, gain, decay] : partials) {
              level += gain * std::exp(-time / decay) * std::sin(kTurn * pitch * ratio * time);
            }
            return level * std::exp(-std::max(time - seconds, 0.0) / damping);
          }};
}

}  // namespace

double Pitch(std::string_view note) {
  constexpr std::string_view kOctave = "C.D.EF.G.A.B";
  const int flat = note[1] == 'b';
  const int from_c0 = static_cast<int>(kOctave.find(note[0])) - flat + 12 * (note.back() - '0');
  constexpr int kConcertA = 57;
  return 440 * std::exp2((from_c0 - kConcertA) / 12.0);
}

// The octave is a little out of tune with itself, which gives the pan its shimmer.
Voice SteelPan(double pitch, double seconds) {
  return Struck(
      pitch, seconds, 0.09,
      {{1, 1, 0.5}, {2, 0.3, 0.3}, {2.006, 0.16, 0.36}, {3, 0.13, 0.13}, {4, 0.04, 0.06}});
}

Voice Marimba(double pitch, double seconds) {
  return Struck(pitch, seconds, 0.05, {{1, 1, 0.24}, {4, 0.2, 0.045}, {9.2, 0.03, 0.012}});
}

Voice Chime(double pitch, double seconds) {
  return Struck(pitch, seconds, 0.07, {{1, 1, 0.3}, {2, 0.14, 0.12}, {3, 0.05, 0.05}});
}

Voice Ukulele(double pitch, double seconds) {
  return Struck(pitch, seconds, 0.035,
                {{1, 1, 0.3}, {2, 0.5, 0.18}, {3, 0.28, 0.11}, {4, 0.12, 0.07}, {6, 0.05, 0.04}});
}

// Its overtones carry it on a phone's speaker.
Voice Bass(double pitch, double seconds) {
  return Struck(pitch, seconds, 0.03,
                {{1, 1, 0.55}, {2, 0.5, 0.3}, {3, 0.2, 0.16}, {4, 0.07, 0.1}});
}

Voice Slide(double from, double to, double seconds) {
  return {seconds, [=](double time) {
            const double glide = seconds / 5;
            const double cycles = to * time + (from - to) * glide * (1 - std::exp(-time / glide));
            return std::sin(kTurn * cycles) * std::exp(-4 * time / seconds);
          }};
}

Voice Shaker(unsigned seed) {
  constexpr double kSwellSeconds = 0.012;
  return {0.1, [noise = std::minstd_rand(seed + 1), bright = 0.0, dull = 0.0](double time) mutable {
            // The difference of two low-passes leaves a soft hiss.
            bright += 0.55 * (2.0 * noise() / noise.max() - 1 - bright);
            dull += 0.4 * (bright - dull);
            const double age = time / kSwellSeconds;
            return (bright - dull) * age * std::exp(1 - age);
          }};
}

}  // namespace tide
