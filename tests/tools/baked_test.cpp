/*
 * Checks the baked files themselves. The sound tests read the raw samples through Levels and
 * compare lengths, ends and peaks, while the video test plays each clip in a world stepped by
 * hand.
 */
#include <cstring>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "engine/render/texture.h"
#include "engine/video/video_player.h"
#include "support/world_test.h"

namespace tide {
namespace {

// The left channel of a baked sound, from -1 to 1.
std::vector<float> Levels(const std::string& name) {
  // The header that bake_sound writes: 12 bytes of RIFF and WAVE, 24 of format and 8 before the
  // samples.
  constexpr std::size_t kHeaderBytes = 44;
  const std::string bytes = ReadFile(BakedPath("sound/" + name + ".wav"));
  std::vector<float> levels;
  // A frame is two 16-bit samples, left first, so a step of 4 bytes passes over the right channel
  // and one level stands for one frame.
  for (std::size_t at = kHeaderBytes; at < bytes.size(); at += 4) {
    std::int16_t sample;
    std::memcpy(&sample, &bytes[at], sizeof sample);
    levels.push_back(sample / 32768.0f);
  }
  return levels;
}

float Peak(const std::vector<float>& levels) {
  // There must be at least one level, as an empty range has no minimum or maximum.
  const auto [low, high] = std::ranges::minmax(levels);
  return std::max(-low, high);
}

TEST(BakedSound, TheMusicLoopsWithoutAClickOrAGap) {
  EXPECT_GE(AudioClip(BakedPath("sound/bgm0.wav")).Length(), 30);
  const std::vector<float> music = Levels("bgm0");
  const std::vector<float> ending(music.end() - 500, music.end());
  float usual_step = 0;
  for (std::size_t i = 1; i < ending.size(); ++i) {
    usual_step = std::max(usual_step, std::abs(ending[i] - ending[i - 1]));
  }
  // The jump from the last sample to the first may be no larger than the largest step within the
  // last 500 samples, about 11 ms.
  EXPECT_LE(std::abs(music.front() - music.back()), usual_step);
  // A tune that faded out would also pass the check above, so the ending must still be sounding.
  EXPECT_GT(Peak(ending), 0.02f);
}

TEST(BakedSound, EffectsAreShortEndInSilenceAndNeverClipOverTheMusic) {
  std::vector<float> peaks;
  for (int number = 0; number < 8; ++number) {
    SCOPED_TRACE(number);
    const std::vector<float> effect = Levels(fmt::format("se{}", number));
    EXPECT_LT(effect.size(), 2 * 44100u);
    // Mix starts a voice from zero and Save fades a one-shot tape to zero, so both ends are exact.
    EXPECT_EQ(effect.front(), 0);
    EXPECT_EQ(effect.back(), 0);
    peaks.push_back(Peak(effect));
    EXPECT_GT(peaks.back(), 0.05f);
  }
  // The music plays at half volume, and only effect 2 is played on the three overlapping sources.
  EXPECT_LT(Peak(Levels("bgm0")) / 2 + 3 * peaks[2] + std::ranges::max(peaks), 1);
}

TEST(BakedSound, TheAudioAdIsAShortStingThatNeverClipsOverTheMusic) {
  const std::vector<float> sting = Levels("audio_ad");
  EXPECT_GT(sting.size(), 2 * 44100u);
  EXPECT_LT(sting.size(), 6 * 44100u);
  EXPECT_EQ(sting.front(), 0);
  EXPECT_EQ(sting.back(), 0);
  // Over the music at half volume, and an effect or two.
  EXPECT_LT(Peak(Levels("bgm0")) / 2 + Peak(sting), 0.7f);
}

using BakedVideo = WorldTest;

TEST_F(BakedVideo, EachClipDecodesMovesAndPlaysToItsEnd) {
  VideoPlayer& player = world.CreateObject("panel").Add<VideoPlayer>();
  for (int number = 0; number < 3; ++number) {
    player.clip = BakedPath(fmt::format("video/promo{}.ogv", number));
    player.Prepare();
    player.Play();
    RunFrames(2);
    ASSERT_TRUE(player.IsPrepared());
    // Keeps its own copy of an early picture, to compare with a later one.
    const auto pixels = player.GetTexture()->Pixels();
    const std::vector<std::uint8_t> first(pixels.begin(), pixels.end());
    // A clip lasts 4 seconds: after these 3.5 it must still be playing, and a second later it must
    // have ended.
    RunFor(3.5f);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FALSE(std::ranges::equal(first, player.GetTexture()->Pixels()));
    RunFor(1);
    EXPECT_FALSE(player.IsPlaying());
  }
}

}  // namespace
}  // namespace tide
