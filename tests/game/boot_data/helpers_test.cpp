/*
 * Checks small helpers one by one. The number, throw and analytics tests call static functions
 * directly and need no running game. The sound test starts one from a prepared save, then looks up
 * audio sources by object name.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/gravity.h"
#include "game/boot_data/sound_code.h"
#include "game/boot_data/utility_code.h"
#include "game/services/firebase_analytics_code.h"
#include "support/game_test.h"

namespace tide {
namespace {

TEST(Utility, ShortensNumbers) {
  // The suffix is chosen before rounding: 999999 is below a million, so 999.999 rounds to
  // 1,000.00K and not to 1.00M. From a billion the text is empty.
  const std::pair<int, const char*> cases[] = {
      {-1200, "-1200"},      {999, "999"},         {1000, "1.00K"},    {1056, "1.06K"},
      {999999, "1,000.00K"}, {2'500'000, "2.50M"}, {1'000'000'000, ""}};
  for (const auto& [number, text] : cases) EXPECT_EQ(UtilityCode::Num2Str(number), text);
}

TEST(Utility, AThrowLandsOnItsTargetOrIsRefused) {
  const Vec3 target(3, 1, 4);
  const Vec3 velocity = UtilityCode::CalcGotoTargetVelocity(Vec3(0), target, 45);
  const float time = target.x / velocity.x;
  EXPECT_LT(Distance(velocity * time + kGravity * (time * time / 2), target), 1e-3f);
  // One across and nine up is steeper than 45 degrees, so no speed reaches it, and a zero velocity
  // says so.
  EXPECT_EQ(UtilityCode::CalcGotoTargetVelocity(Vec3(0), {1, 9, 0}, 45), Vec3(0));
}

TEST(AppAnalytics, SendsATextThatReadsAsANumberAsThatNumber) {
  using Value = FirebaseAnalyticsCode::Value;
  const std::pair<std::string, Value> cases[] = {
      {"5", 5.0}, {"-1,200.5", -1200.5}, {"1e3", 1000.0}, {"USD", "USD"}, {"", ""}, {"inf", "inf"}};
  for (const auto& [text, sent] : cases) {
    EXPECT_EQ(FirebaseAnalyticsCode::CreateParameter("key", text).value, sent) << text;
  }
}

using Sound = GameTest;

TEST_F(Sound, OverlappingEffectsTakeThreeSourcesInTurnUnderTheSavedVolume) {
  StartWithoutPlay(PreparedSave().With("data_volume", 0.5f));
  SoundCode& sound = *game.Main().soundCode;
  for (int i = 0; i < 4; ++i) sound.PlaySE(SoundCode::SE_GAIN, true);
  sound.PlaySE(SoundCode::SE_FANFARE, false);
  sound.PlayBGM(0, true);
  // Four overlapping plays go to sources 0, 1, 2 and 0 again; the fanfare, not overlapping, has
  // source 3 to itself.
  for (const auto& [name, plays] :
       {std::pair{"AudioSE0", 2}, {"AudioSE1", 1}, {"AudioSE2", 1}, {"AudioSE3", 1}}) {
    const AudioSource& source = game.Get<AudioSource>(name);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlayCount(), plays);
    EXPECT_EQ(source.Volume(), 0.5f);
  }
  EXPECT_TRUE(game.Get<AudioSource>("AudioBGM").IsPlaying());
  EXPECT_EQ(game.Get<AudioSource>("AudioBGM").Volume(), 0.25f);
}

}  // namespace
}  // namespace tide
