/*
 * Keeps a stereo recording as frames of doubles and writes it as a WAV file. Mix and AddRoom both
 * add through At, which alone decides whether a position past the end wraps round or is dropped.
 * Levels may exceed full scale while a tape is being mixed, so Normalize has to follow the last
 * change and come before Save, which converts to 16 bits.
 */
#include "tape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace tide {
namespace {

// Every voice and every one-shot tape fades over these, so that nothing clicks.
constexpr double kAttackSeconds = 0.003;
constexpr double kReleaseSeconds = 0.03;

std::size_t FramesIn(double seconds) { return std::lround(seconds * kSampleRate); }

// Stays at 1 until the last 0.03 s and then falls evenly to 0: with 0.015 s left it is 0.5.
double FadeOut(double seconds_left) { return std::min(seconds_left / kReleaseSeconds, 1.0); }

// Writes the low byte first, as WAV wants, on any machine. With a width of 2 a negative sample
// keeps its two's complement: -2 becomes FE FF.
void Append(std::string& bytes, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string WavHeader(std::uint32_t frames) {
  constexpr int kPcm = 1;
  constexpr int kChannels = 2;
  constexpr int kFrameBytes = kChannels * 2;
  std::string format;
  Append(format, kPcm, 2);
  Append(format, kChannels, 2);
  Append(format, kSampleRate, 4);
  Append(format, kSampleRate * kFrameBytes, 4);
  Append(format, kFrameBytes, 2);
  Append(format, 16, 2);

  std::string chunks = "WAVEfmt ";
  Append(chunks, format.size(), 4);
  chunks += format + "data";
  Append(chunks, frames * kFrameBytes, 4);

  std::string header = "RIFF";
  // The RIFF size counts what follows it: 36 bytes of chunks here, and the samples.
  Append(header, chunks.size() + frames * kFrameBytes, 4);
  return header + chunks;
}

}  // namespace

Tape::Tape(double seconds, Kind kind) : frames_(FramesIn(seconds)), kind_(kind) {}

void Tape::Mix(double start, const Voice& voice, double gain, double pan) {
  // The squares of the two gains add up to the square of `gain`, so a voice keeps its power
  // wherever it is placed. At -0.45 the left gets 0.85 of it and the right 0.52.
  const double left = gain * std::sqrt((1 - pan) / 2);
  const double right = gain * std::sqrt((1 + pan) / 2);
  const std::size_t first = FramesIn(start);
  for (std::size_t i = 0, count = FramesIn(voice.seconds); i < count; ++i) {
    Frame* frame = At(first + i);
    // The later frames would lie past the end too, so there is nothing left to mix.
    if (!frame) return;
    const double time = static_cast<double>(i) / kSampleRate;
    // Asks for the level once a frame and in order, because a voice such as Shaker carries its
    // noise from one call to the next.
    const double level =
        voice.level(time) * std::min(time / kAttackSeconds, 1.0) * FadeOut(voice.seconds - time);
    (*frame)[0] += level * left;
    (*frame)[1] += level * right;
  }
}

void Tape::AddRoom(double wetness) {
  // No delay is a multiple of another, or the room would ring on one note.
  constexpr double kDelays[] = {0.023, 0.037, 0.053, 0.071, 0.097, 0.127, 0.163, 0.211, 0.269};
  constexpr double kDecaySeconds = 0.16;
  // A mono copy made before any echo is added, so that echoes do not echo again. Averaging each
  // frame with the one three earlier dulls the highs.
  std::vector<double> muffled(frames_.size());
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    // The size is added first because the index is unsigned and would wrap below zero for the
    // first three frames.
    const Frame& earlier = frames_[(i + frames_.size() - 3) % frames_.size()];
    muffled[i] = (frames_[i][0] + frames_[i][1] + earlier[0] + earlier[1]) / 4;
  }
  // The echoes go left and right in turn, which spreads the room.
  int side = 0;
  for (const double delay : kDelays) {
    // With a wetness of 0.3 the first echo has a gain of about 0.26 and the last about 0.06.
    const double gain = wetness * std::exp(-delay / kDecaySeconds);
    const std::size_t lag = FramesIn(delay);
    for (std::size_t i = 0; i < muffled.size(); ++i) {
      if (Frame* frame = At(i + lag)) (*frame)[side] += muffled[i] * gain;
    }
    side = 1 - side;
  }
}

// One factor for both channels keeps their balance. The tape must have some sound on it, since the
// loudest level is the divisor.
void Tape::Normalize(double peak) {
  double loudest = 0;
  for (const Frame& frame : frames_) {
    for (const double level : frame) loudest = std::max(loudest, std::abs(level));
  }
  for (Frame& frame : frames_) {
    for (double& level : frame) level *= peak / loudest;
  }
}

void Tape::Save(const std::string& path) const {
  std::string bytes = WavHeader(frames_.size());
  for (std::size_t i = 0; i < frames_.size(); ++i) {
    // Zero at the last frame, so a one-shot tape ends in exact silence. A loop is not faded, as
    // the dip would be heard at each turn.
    const double seconds_left = static_cast<double>(frames_.size() - 1 - i) / kSampleRate;
    const double scale = INT16_MAX * (kind_ == Kind::kLoop ? 1 : FadeOut(seconds_left));
    for (const double level : frames_[i]) Append(bytes, std::lround(level * scale), 2);
  }
  // The flush brings a failed write to light within this check, which also catches a file that did
  // not open.
  if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + path);
  }
}

Tape::Frame* Tape::At(std::size_t index) {
  if (kind_ == Kind::kLoop) index %= frames_.size();
  return index < frames_.size() ? &frames_[index] : nullptr;
}

}  // namespace tide
