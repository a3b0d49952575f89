/*
 * Runs the game's ad services against simulated ad networks and checks their flags, what covers
 * the screen and which events they log. Options such as the country or the fill are set before
 * Boot, while Faults() makes loading or showing fail in a running game. A test then calls the show
 * methods, moves time on, and ends the ad with SkipAd or FinishAd or lets it run out. With no play
 * loop to use up the results, the playing and dismissed flags stay as the services left them.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/ui/ui_input.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent_prefs.h"
#include "game/boot_data/play_scene.h"
#include "game/boot_data/sound_code.h"
#include "game/services/ad_mob_app_open_ad_code.h"
#include "game/services/max_code.h"
#include "game/services/odeeo_code.h"
#include "stand_ins/ads/audio_ad_stand_in.h"
#include "stand_ins/stand_ins.h"
#include "support/game_test.h"

namespace tide {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Parameter = std::pair<std::string, EventLog::Event::Value>;

// The persistent objects over an empty scene, so that no play loop takes the ads' results.
class Ads : public GameTest {
 protected:
  void Boot() {
    StartWithoutPlay();
    // Three frames are enough for the first ads to load, so a test can show one right after Boot.
    game.RunFrames(3);
  }

  MaxCode& Max() { return game.Get<MaxCode>("MaxCode"); }
  AdMobAppOpenAdCode& AppOpen() { return *game.Main().adMobAppOpenAdCode; }
  EventLog& Events() { return game.GetStandIns().events; }

  int Requests(const std::string& format) {
    return std::ranges::count_if(Events().Read("mediation"), [&](const EventLog::Event& event) {
      // Only the first parameter is compared, so the format must be logged first. The name is
      // checked before it, so other events may come without parameters.
      return event.name == "request" && event.parameters.at(0) == Parameter("format", format);
    });
  }
};

TEST_F(Ads, ARewardedAdPaysOnlyWhenItIsWatchedToItsEnd) {
  Boot();
  Max().showRewarded();
  // The waits of 4.8 and 5.1 seconds stand on either side of the moment the reward is earned.
  game.RunFor(4.8s);
  EXPECT_TRUE(Max().rewarded_playing);
  game.SkipAd();
  game.RunFor(1s);
  EXPECT_FALSE(Max().rewarded_playing || Max().rewarded_dismissed);

  Max().showRewarded();
  game.RunFor(5.1s);
  // rewarded_dismissed turns true while the ad is still on screen, so it marks the earned reward,
  // not the closing. Code that waits for the ad to end must look at rewarded_playing as well.
  EXPECT_TRUE(Max().rewarded_playing && Max().rewarded_dismissed);
  game.FinishAd();
  EXPECT_FALSE(Max().rewarded_playing || game.AdShowing());
  EXPECT_TRUE(Max().rewarded_dismissed);
}

TEST_F(Ads, AnInterstitialClosesAfterTwoSecondsAndReportsItsRevenueTwice) {
  // JP alone gets its own event name; any other country, or none, is reported as "ww".
  for (const auto& [country, suffix] : {std::pair("JP", "jp"), {"GB", "ww"}, {"", "ww"}}) {
    game.options.settings.stand_ins.country = country;
    Boot();
    // Booting may log events of its own, so the two from this ad are found by their place after
    // the earlier ones.
    const std::size_t earlier = Events().Read("app_analytics").size();
    Max().showInterstitial();
    game.RunFor(1.8s);
    // The close button is tapped 0.2 seconds too early and must do nothing.
    game.Tap(game.Get<UiRect>("FullScreenAd/btn_close").ScreenCenter());
    EXPECT_TRUE(Max().interstitial_playing);
    game.SkipAd();
    EXPECT_TRUE(Max().interstitial_dismissed && !Max().interstitial_playing);

    const std::vector<EventLog::Event> events = Events().Read("app_analytics");
    ASSERT_EQ(events.size(), earlier + 2);
    EXPECT_EQ(events[earlier].name, std::string("ad_impression_revenue_") + suffix);
    EXPECT_EQ(events.back().name, "ad_impression");
    EXPECT_THAT(
        events.back().parameters,
        testing::IsSupersetOf({Parameter("value", 0.009), Parameter("countory_code", country),
                               Parameter("adformat", "INTER")}));
    game.Quit();
  }
}

TEST_F(Ads, AFailureToDisplayEndsTheAdAndLoadsTheNext) {
  Boot();
  game.Faults().display = true;
  Max().showRewarded();
  Max().showInterstitial();
  game.RunFrames(3);
  EXPECT_FALSE(game.AdShowing() || Max().rewarded_playing || Max().interstitial_playing);
  EXPECT_FALSE(Max().rewarded_dismissed);
  // The two formats differ on failure: an interstitial counts as dismissed, so that whoever waits
  // for it can go on, while the same flag on a rewarded ad would pay for an ad nobody saw.
  EXPECT_TRUE(Max().interstitial_dismissed);
  EXPECT_TRUE(Max().checkRewarded() && Max().checkInterstitial());
}

TEST_F(Ads, AFailedLoadIsRetriedEveryThreeSeconds) {
  game.options.settings.stand_ins.ads_fill = false;
  Boot();
  Max().showRewarded();
  Max().showInterstitial();
  // This request is remembered: the banner appears further down, once a load succeeds, without a
  // second call.
  Max().showBanner();
  EXPECT_FALSE(Max().rewarded_playing || Max().interstitial_playing ||
               game.GetWorld().Find("BannerAd"));
  game.RunFor(10s);
  // In ten seconds there is the request at the start and the retries after 3, 6 and 9 seconds,
  // which makes four.
  EXPECT_EQ(Requests("REWARDED"), 4);
  EXPECT_EQ(Requests("INTER"), 4);

  game.Faults().load = false;
  game.RunFor(11s);
  EXPECT_TRUE(Max().checkRewarded() && Max().checkInterstitial() &&
              game.GetWorld().Find("BannerAd"));
  EXPECT_FALSE(AppOpen().Check()) << "that one is never retried";
}

TEST_F(Ads, TheBannerAndTheRectangleShowWhereTheyArePut) {
  Boot();
  const auto covered = [this](float y) {
    // A frame has to pass before the input sees what was just shown or hidden. The probe lies
    // halfway across: 0.04 is the bottom edge and 0.5 the middle.
    game.Step();
    return game.GetWorld().Use<UiInput>().Blocks(game.GetWorld().screen.size * Vec2(0.5f, y));
  };
  EXPECT_FALSE(covered(0.04f) || covered(0.5f));
  Max().showBanner();
  EXPECT_TRUE(covered(0.04f) && !covered(0.1f));
  Max().hideBanner();
  Max().showMrec();
  EXPECT_TRUE(covered(0.5f) && !covered(0.04f));
  Max().changeMrecBottom();
  EXPECT_TRUE(covered(0.04f) && !covered(0.5f));
  Max().hideMrec();
  EXPECT_FALSE(covered(0.04f));
}

TEST_F(Ads, BidsAreAskedForOnlyUntilAnAnswerIsRecorded) {
  game.options.settings.config.keys["bidding_app_id"] = "app";
  game.options.settings.config.keys["bidding_rewarded_slot_id"] = "slot";
  game.options.settings.stand_ins.region_asks_consent = false;
  for (const bool answered : {false, true}) {
    game.asked_consent_before = answered;
    Boot();
    EXPECT_TRUE(Max().checkRewarded());
    // One slot is set above, so one bidding event is logged in either pass. What the recorded
    // answer changes is the last parameter of the latest mediation event.
    EXPECT_THAT(Events().Names("header_bidding"), ElementsAre("slot"));
    EXPECT_THAT(Events().Read("header_bidding").at(0).parameters,
                ElementsAre(Parameter("aps_privacy", "1--")));
    EXPECT_EQ(Events().Read("mediation").back().parameters.back().first,
              answered ? "npa" : "amazon_ad_response");
    game.Quit();
  }
}

TEST_F(Ads, TheAppOpenAdIsReplacedOnceClosedAndExpiresAfterFourHours) {
  Boot();
  for (int shown = 0; shown < 3; ++shown) {
    ASSERT_TRUE(AppOpen().Check());
    AppOpen().Show();
    // The ad is used up as soon as it is shown; Check turns true again once the next one has
    // loaded.
    EXPECT_FALSE(AppOpen().Check());
    game.FinishAd();
    // As in the window, where frames do not wait for the SDK's thread.
    while (!AppOpen().Check()) game.GetApp().Step(0.01f);
  }
  EXPECT_EQ(log.Count("Destroying app open ad."), 3);
  EXPECT_EQ(log.Count("App open ad paid 6000 USD."), 3);

  // The limit itself counts as expired: at four hours less a second the ad is ready, and one
  // second later Show refuses it with an error.
  game.clock.Advance(4h - 1s);
  EXPECT_TRUE(AppOpen().Check());
  game.clock.Advance(1s);
  AppOpen().Show();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("App open ad is not ready yet."));

  // Nothing is checked after this; the test passes if the game can be torn down while the new load
  // is still under way.
  AppOpen().Init();
  game.Step();
  game.Kill();  // with a callback under way
}

TEST_F(Ads, TheIconAdMovesTheBarsAsideAndFollowsTheConsent) {
  struct Hud : Component, PlayScene {
    void Refresh() override {}
    void ShopRefresh() override {}
    void SubShopVipPackRefresh() override {}
    void SubShopAdsFreePackRefresh() override {}
    void FundRefresh() override {}
    void PopupFundManagerRefresh() override {}
    void PopupFundCEORefresh() override {}
    void ResetBreakTimeCountBase() override {}
    void ResetSomeUI(int _type) override {
      // The call is noted before the throw, so a broken screen still shows which moves were asked
      // of it.
      moves.push_back(_type);
      if (broken) throw std::logic_error("the bars are gone");
    }
    std::vector<int> moves;
    bool broken = false;
  };
  Boot();
  World& world = game.GetWorld();
  OdeeoCode& audio = *game.Main().odeeoCode;
  audio.ShowIconAd();
  // Showing without creating first must not reach the audio network at all.
  EXPECT_THAT(Events().Names("audio_ads"), IsEmpty());
  audio.CreateIconAd();
  audio.ShowIconAd();  // with no play scene to tell
  audio.RemoveIconAd();

  Hud& hud = world.CreateObject("GameCode").Add<Hud>();
  // Consent is withdrawn between the first ad and the second, so the new values can reach the
  // network only if they are read again for each ad.
  ZK::PTT::PrivacyTrackingConsentPrefs::DisapproveTracking(world);
  ZK::ZKL::PrivacyTrackingConsent::Controller(world)->OptOut();
  audio.CreateIconAd();
  audio.ShowIconAd();
  game.RunFor(GameDriver::Duration(AudioAdStandIn::kAdSeconds + 1));
  // The bars are moved aside with 1 when the ad appears and put back with 0 when it runs out.
  EXPECT_THAT(hud.moves, ElementsAre(1, 0));
  EXPECT_EQ(world.Find("IconAd"), nullptr);

  hud.broken = true;  // the ad plays on regardless, and the fault is told once, as in a step
  audio.CreateIconAd();
  audio.ShowIconAd();
  game.RunFor(GameDriver::Duration(AudioAdStandIn::kAdSeconds + 1));
  EXPECT_THAT(hud.moves, ElementsAre(1, 0, 1, 0));
  // Both calls of this ad threw, the 1 and the 0, yet the message appears once.
  EXPECT_THAT(log.TakeErrors(), ElementsAre("OdeeoCode: the bars are gone"));
  const std::vector<EventLog::Event> heard = Events().Read("audio_ads");
  EXPECT_THAT(heard.at(0).parameters,
              ElementsAre(Parameter("consent", "1"), Parameter("do_not_sell", "0")));
  EXPECT_THAT(heard.at(1).parameters,
              ElementsAre(Parameter("consent", "0"), Parameter("do_not_sell", "1")));
}

TEST_F(Ads, AnIconAdThatCannotBeShownSaysWhy) {
  Boot();
  game.Faults().display = true;
  OdeeoCode& audio = *game.Main().odeeoCode;
  audio.CreateIconAd();
  audio.ShowIconAd();
  EXPECT_EQ(game.GetWorld().Find("IconAd"), nullptr);
  EXPECT_EQ(log.Count("### audio icon ad failed to show: the ad cannot be played"), 1);
}

TEST_F(Ads, AnIconAdPlaysItsJingleOnceAsLoudAsTheEffects) {
  StartWithoutPlay(PreparedSave().With("data_volume", 0.0f));
  game.RunFrames(3);
  OdeeoCode& audio = *game.Main().odeeoCode;
  audio.CreateIconAd();
  audio.ShowIconAd();
  const AudioSource& jingle = game.Get<AudioSource>("IconAd");
  EXPECT_EQ(jingle.clip.Path(), BakedPath("sound/audio_ad.wav"));
  // The jingle plays even at volume 0, so turning the effects up halfway makes the rest of it
  // heard.
  EXPECT_TRUE(jingle.IsPlaying());
  EXPECT_EQ(jingle.Volume(), 0) << "the sound is off";

  game.Main().soundCode->SetSEVolume(1);
  EXPECT_EQ(jingle.Volume(), 1);
  // Running for exactly the clip's length shows that it does not loop.
  game.RunFor(GameDriver::Duration(jingle.clip.Length()));
  EXPECT_FALSE(jingle.IsPlaying());
  EXPECT_EQ(jingle.PlayCount(), 1);
  EXPECT_TRUE(game.GetWorld().Find("IconAd")) << "the ad goes on after its jingle";
}

}  // namespace

}  // namespace tide
