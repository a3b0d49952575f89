// Synthesises the music and the sound effects into the working directory.

#include <iostream>

#include "effects.h"
#include "music.h"

int main() try {
  tide::RecordMusic().Save("bgm0.wav");
  tide::RecordAudioAd().Save("audio_ad.wav");
  int number = 0;
  for (const tide::Tape& effect : tide::RecordEffects()) {
    effect.Save("se" + std::to_string(number++) + ".wav");
  }
} catch (const std::exception& failure) {
  std::cerr << "bake_sound: " << failure.what() << '\n';
  return 1;
}
