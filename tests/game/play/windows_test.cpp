/*
 * Taps through the shop game's windows on a prepared save and checks what they pay, show and keep.
 * A test enters play, acts on UI objects by their path names, then reads the results from Play(),
 * game.Main() and the texts on screen. To learn what reached the save, many tests end the run with
 * Kill, Restart or Quit and start again; Enter({}) after a Kill carries on from what the last run
 * stored. Waits of minutes or hours are made by moving game.clock, while RunFor plays the time
 * through.
 */
#include <httplib.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/ui_input.h"
#include "game/play/play_ui_test.h"
#include "game/services/video_code_for_ui.h"
#include "platform/app_config.h"

namespace tide {
namespace {

using Windows = PlayUiTest;

// What the browser reads there. The game's own client speaks nothing but HTTPS.
std::string BrowserFetch(const std::string& url) {
  const std::size_t path = url.find('/', url.find("://") + 3);
  httplib::Client site(url.substr(0, path));
  const httplib::Result page = site.Get(url.substr(path));
  // A request that fails gives an empty page, so a caller that looks for a heading in it fails
  // there.
  return page ? page->body : "";
}

TEST_F(Windows, StampsWaitSkipByAdAndStartOverAtMidnight) {
  game.clock.Set({2025, 6, 1, 22, 0, 0});
  Enter(GrownShop());
  const std::string stamps = kShopList + "DailyStamp/";
  game.TapWhenReady("ButtonShop");
  TapTwice(stamps + "Btn0");
  EXPECT_EQ(Play().Money(), 50);
  EXPECT_EQ(TextAt(stamps + "Sec/time"), "20:00");

  game.Suspend();
  // The stamp's countdown starts at 20:00, so 21 minutes away outlast it and the second stamp can
  // be taken without an ad.
  game.clock.Advance(21min);
  game.Resume();
  game.TapWhenReady(stamps + "Btn1");
  for (const char* stamp : {"Btn2", "Btn3"}) {
    // The countdown is running again after each claim; watching an ad from its play button opens
    // the next stamp at once.
    game.TapWhenReady(stamps + "Sec/btn_play");
    WatchAd();
    game.TapWhenReady(stamps + stamp);
    game.RunFor(1s);
  }
  // The first stamp paid 50, so the other three bring 1200 between them, and a ticket.
  EXPECT_EQ(Play().Money(), 1250);
  EXPECT_EQ(game.Main().data_ticket, 1);

  // A daily reward that arrives when all four stamps are already claimed (status 2) must change
  // nothing.
  Play().FinishReward(GameCode::REWARD_TYPE_SHOP_DAILY, false);
  EXPECT_EQ(game.Main().data_shop_daily_status, (std::array{2, 2, 2, 2}));

  // From 22:00, the 21 minutes and these two hours lead to about 00:21 on the next day. The row
  // starts over, so the first stamp pays its 50 again and the other three go back to 0.
  game.clock.Advance(2h);
  game.TapWhenReady(stamps + "Btn0");
  EXPECT_EQ(Play().Money(), 1300);
  EXPECT_EQ(game.Main().data_shop_daily_status, (std::array{2, 0, 0, 0}));
}

TEST_F(Windows, PlayWithTheShopShutCountsTowardTheNextStampAcrossAQuitOrASuspendAndACrash) {
  Enter(GrownShop());
  const std::string stamps = kShopList + "DailyStamp/";
  game.TapWhenReady("ButtonShop");
  TapTwice(stamps + "Btn0");
  game.TapWhenReady("WindowShop/card/btn_close");
  // The shop window is closed here, so the countdown has to go on without it.
  game.RunFor(120s);
  game.Restart();
  // The 1200 second wait has lost the 120 seconds played. The tolerance leaves room for the time
  // spent on taps and on starting again.
  EXPECT_NEAR(game.Main().data_shop_daily_sec, 1200 - 120, 2);

  game.RunFor(60s);
  // The kill gives no chance to save, so the last 60 seconds must be stored by the time the
  // suspend is over.
  game.Suspend();
  game.Kill();
  Enter({});
  EXPECT_NEAR(game.Main().data_shop_daily_sec, 1200 - 180, 3);
  game.TapWhenReady("ButtonShop");
  game.RunFor(1s);
  // About 1020 seconds are left, which is 17:00, so a second later the label has dropped into the
  // sixteenth minute. The seconds are not compared, as they depend on how long the start took.
  EXPECT_EQ(TextAt(stamps + "Sec/time").substr(0, 3), "16:");
}

TEST_F(Windows, CollectedIncomeAndAClaimedStampAreKeptOnceThroughACrash) {
  Enter(GrownShop().With("data_income[0]", 500));
  TapTwice("WindowIncome/base/mat/btn_get");
  game.Kill();
  Enter({});
  // The crash may fall before or after the collection is saved, so the two sums are checked
  // together: 500 + 0 and 0 + 500 both pass, while 1000 would be a double payment and 0 a loss.
  EXPECT_EQ(Play().Money() + game.Main().data_income[0], 500) << "taken, or left, never both";
  // If the income was still waiting, it is collected now, so that both outcomes go on from the
  // same state.
  if (game.Main().data_income[0] != 0) TapTwice("WindowIncome/base/mat/btn_get");

  game.TapWhenReady("ButtonShop");
  const int money = Play().Money();
  TapTwice(kShopList + "DailyStamp/Btn0");
  game.Kill();
  Enter({});
  EXPECT_EQ(Play().Money(), money + 50);
  EXPECT_EQ(game.Main().data_shop_daily_status, (std::array{2, 0, 0, 0}));
}

// Before play has begun, or while an ad covers it, a crash must not leave the start of the
// absence in the save: the next start would count the run that followed as time away too.
TEST_F(Windows, AnAbsenceIsPaidOnceThoughTheRunAfterItEndsInACrashBeforePlayGoesOn) {
  constexpr std::chrono::seconds kAway = 200s;  // 20 payments, well under the cap
  // The waiting income starts at 0, so whatever is found later was earned during the absence.
  const PreparedSave save =
      GrownShop().With("data_open[0]", 2).With("data_continue[0]", 1).With("data_income[0]", 0);
  for (const bool resumed : {false, true}) {
    SCOPED_TRACE(resumed ? "resumed during an ad" : "started and killed in the curtain");
    if (!resumed) {
      // Dating the last quit 200 seconds back makes this start the end of an absence without
      // moving the clock.
      const std::string quit = std::to_string(game.clock.UtcSeconds() - kAway.count());
      game.Start(save.With("data_quit_unixtime", quit).With("data_quit_utc", 1));
      // The kill below must come before play begins; otherwise this pass would not test the
      // curtain.
      ASSERT_NE(Play().state, GameCode::STATE_PLAY);
    } else {
      Enter(save.With("data_quit_unixtime", ""));
      // With no break time left an ad comes up by itself, and the absence then begins and ends
      // under it.
      game.Main().break_time = 0;
      ASSERT_TRUE(game.RunUntil([&] { return game.AdShowing(); }, 2s));
      game.Suspend();
      game.clock.Advance(kAway);
      game.Resume();
      // A minute of running under the ad must not be paid as absence either, and the ad has to be
      // still open when the kill comes.
      game.RunFor(60s);
      ASSERT_TRUE(game.AdShowing());
    }
    // 200 seconds make 20 payments of ten seconds each. If the old quit time were still in the
    // save, the 100 seconds after the crash would count too, and the killed start would pay for
    // 300 seconds, or 30 payments.
    const int income = 20 * game.Data().GetDataMap_Per10Sec(0, 0);
    game.Kill();
    game.clock.Advance(100s);  // after a crash, no absence is known to have begun
    Enter({});
    EXPECT_EQ(game.Main().data_income[0], income);
    const int money = Play().Money();
    TapTwice("WindowIncome/base/mat/btn_get");
    EXPECT_EQ(Play().Money(), money + income);
    game.Quit();
  }
}

// Coming back, at a start or a resume, the window greets him with what the shop earned meanwhile.
TEST_F(Windows, TheWelcomeBackWindowShowsTheMoneyEarnedWhileAway) {
  constexpr std::chrono::seconds kBeforeTheStart = 200s;  // both well under the cap
  constexpr std::chrono::seconds kSuspended = 300s;
  const std::string quit = std::to_string(game.clock.UtcSeconds() - kBeforeTheStart.count());
  Enter(GrownShop()
            .With("data_open[0]", 2)
            .With("data_continue[0]", 1)
            .With("data_income[0]", 0)
            .With("data_quit_unixtime", quit)
            .With("data_quit_utc", 1));
  const int per_payment = game.Data().GetDataMap_Per10Sec(0, 0);
  // The two lengths must differ, because the comparison with kSuspended is what tells the passes
  // apart. The first pass also has to collect its money, or the second would find 20 + 30 payments
  // waiting instead of 30.
  for (const std::chrono::seconds away : {kBeforeTheStart, kSuspended}) {
    SCOPED_TRACE(away == kSuspended ? "resumed" : "started");
    if (away == kSuspended) {
      game.Suspend();
      game.clock.Advance(away);
      game.Resume();
    }
    // Dividing one duration by another gives a plain count: 200s / 10s is 20 payments and 300s /
    // 10s is 30.
    const int earned = static_cast<int>(away / 10s) * per_payment;
    ASSERT_TRUE(game.RunUntil([&] { return Play().CheckWindowOpen(); }, 2s));
    EXPECT_EQ(TextAt("WindowIncome/base/mat/Info/num"), UtilityCode::Num2Str(earned));
    const int money = Play().Money();
    TapTwice("WindowIncome/base/mat/btn_get");
    EXPECT_EQ(Play().Money(), money + earned);
  }
}

TEST_F(Windows, TheSettingsRespawnPutsHimAtTheStartAndClosesTheWindow) {
  Enter(GrownShop());
  // He is moved away first; if he already stood at the start, a button that did nothing would pass
  // as well.
  Myself().Warp(game.Get("prefabCounter/MoneyBase").Position());
  game.TapWhenReady("ButtonConfig");
  game.TapWhenReady("WindowConfig/mat/btn_respawn");
  EXPECT_FALSE(Play().CheckWindowOpen());
  const Vec3 start = game.Get("MyselfStartPosition").Position();
  EXPECT_LT(Distance(Flat(Myself().Owner().Position()), Flat(start)), 0.1f);
  EXPECT_TRUE(Steer());
}

TEST_F(Windows, ALookIsBoughtWithTokensAndWorn) {
  constexpr int kGoldfish = 6;  // costs two
  Enter(GrownShop().With("data_token", 3));
  game.TapWhenReady("ButtonSkin");
  game.RunFor(1s);
  const std::string panels = "WindowSkin/Scroll View/Viewport/Content/Panel_Skin";
  // Tapping the panels of looks not yet bought, the goldfish last, must leave the worn look at 0.
  for (int next = 1; next <= kGoldfish; ++next) game.TapWhenReady(panels + std::to_string(next));
  EXPECT_EQ(game.Main().data_selected_skin_index, 0) << "a locked look is only shown";

  const std::string panel = panels + std::to_string(kGoldfish);
  game.TapWhenReady(panel + "/Button");
  EXPECT_EQ(TextAt(panel + "/Button/num"), "1/2");
  // One of the two tokens is already paid, so only one more may be taken, whatever the extra tap
  // does: 3 - 2 leaves 1.
  TapTwice(panel + "/Button");
  EXPECT_EQ(game.Main().data_token, 1);
  game.TapWhenReady(panel);

  // After a restart the look has to come from the save, not from what the window left in memory.
  game.Restart();
  const std::string look = MyselfCode::skin_names[kGoldfish];
  int worn = 0;
  // Parts are counted by name and only when active, and the count must be exactly 1: 0 means the
  // look was not put on, 2 that it was put on twice.
  Myself().Owner().ForEachInTree(
      [&](Object& part) { worn += part.Name() == look && part.Active(); });
  EXPECT_EQ(worn, 1);
}

TEST_F(Windows, TheLooksOpenOnTheOneWornWithTheLocksAndTheTokensPaid) {
  constexpr int kWorn = 3;
  constexpr int kCrocodile = 8;  // costs three
  constexpr int kOwned = 2;
  Enter(GrownShop()
            .With("data_skin_status[" + std::to_string(kWorn) + "]", kOwned)
            .With("data_selected_skin_index", kWorn)
            .With("data_skin_token[" + std::to_string(kCrocodile) + "]", 2));
  game.TapWhenReady("ButtonSkin");
  game.RunFor(1s);
  const auto shown = [this](int look, const std::string& part) {
    return game.Get("WindowSkin/Scroll View/Viewport/Content/Panel_Skin" + std::to_string(look))
        .Child(part)
        .Active();
  };
  EXPECT_TRUE(shown(kWorn, "Sel"));
  EXPECT_TRUE(shown(kWorn, "Checkbox/Check"));
  EXPECT_FALSE(shown(kWorn, "Key"));
  EXPECT_FALSE(shown(0, "Sel")) << "the first look is owned, not worn";
  EXPECT_TRUE(shown(0, "Checkbox"));
  EXPECT_TRUE(shown(kCrocodile, "Key"));
  EXPECT_TRUE(shown(kCrocodile, "Button"));
  EXPECT_EQ(TextAt("WindowSkin/Scroll View/Viewport/Content/Panel_Skin" +
                   std::to_string(kCrocodile) + "/Button/num"),
            "2/3");
}

TEST_F(Windows, AFundClaimSurvivesACrash) {
  // A completion of 15 reaches the first two normal prizes but not the third. Once the second is
  // claimed, the list shows each state: claimable, claimed and locked.
  Enter(GrownShop().With("data_complete[0]", 15));
  const std::string list = "WindowFund/Scroll View/Viewport/Content/";
  game.TapWhenReady("ButtonFund");
  TapTwice(list + "Normal1/NormalBtn");
  const int prize = game.Data().GetDataMap_FundNormalParams(0, 1);

  game.Kill();
  Enter({});
  // The money equals the prize alone, so the claim was paid once and survived the kill together
  // with its check mark.
  EXPECT_EQ(Play().Money(), prize);
  game.TapWhenReady("ButtonFund");
  EXPECT_TRUE(game.Get(list + "Normal0/NormalBtn").Active());
  EXPECT_TRUE(game.Get(list + "Normal1/f_check").Active());
  EXPECT_FALSE(game.Get(list + "Normal1/NormalBtn").Active());
  EXPECT_TRUE(game.Get(list + "Normal2/f_lock").Active());
  EXPECT_TRUE(game.Get(list + "Manager0/f_lock").Active());
}

TEST_F(Windows, APackIsBoughtFromTheShopOnce) {
  Enter(GrownShop());
  game.TapWhenReady("ButtonShop");
  game.TapWhenReady(kShopList + "VipPack");
  game.TapWhenReady("StoreDialog/Window/base/btn_buy");
  game.TapWhenReady("StoreDialog/Window/base/btn_ok");
  EXPECT_EQ(game.Main().data_purchase_vip_pack, 1);
  EXPECT_EQ(TextAt("WindowShop/Under/TotalTickets/tmp"), "20");
  // A tap on the pack already owned must not bring up the store dialog again.
  game.TapWhenReady(kShopList + "VipPack");
  EXPECT_FALSE(game.GetWorld().Find("StoreDialog"));
}

TEST_F(Windows, OnlyButtonsAndOpenWindowsKeepTouchesFromTheStick) {
  Enter(GrownShop());
  const auto expect_clear_screen = [&] {
    const UiInput& input = game.GetWorld().Use<UiInput>();
    const Vec2 size = game.GetWorld().screen.size;
    // Heights are fractions of the screen from the bottom up. The lowest strip, where a banner ad
    // lies, is left out; the rest is sampled every 2% in height and 4% in width.
    for (float y = 0.11f; y < 1; y += 0.02f) {
      for (float x = 0.01f; x < 1; x += 0.04f) {
        const Vec2 pixel = size * Vec2(x, y);
        if (input.Blocks(pixel)) {
          // A blocked point is fine if a Button lies there; any other element gives a null cast.
          // ASSERT leaves just this lambda, so the first bad point is reported and the test goes
          // on.
          ASSERT_TRUE(dynamic_cast<Button*>(input.ElementAt(pixel))) << x << ", " << y;
        }
      }
    }
  };
  expect_clear_screen();
  // The first pair is written out because it fixes the element type of the list; the braces after
  // it are converted to that type.
  for (const auto& [open, close] : {std::pair{"ButtonConfig", "WindowConfig/mat/btn_close"},
                                    {"ButtonShop", "WindowShop/card/btn_close"},
                                    {"ButtonFund", "WindowFund/card/btn_close"},
                                    {"ButtonSkin", "WindowSkin/card/btn_close"}}) {
    SCOPED_TRACE(open);
    game.TapWhenReady(open);
    EXPECT_FALSE(Steer());
    game.TapWhenReady(close);
    game.RunFor(0.5s);
    expect_clear_screen();
    EXPECT_TRUE(Steer());
  }
}

TEST_F(Windows, TheFirstClearLeavesOnlyTheWayToTheMap) {
  Enter(GrownShop().With("data_complete[0]", 100).With("data_income[0]", 10));
  game.TapWhenReady("WindowIncome/base/mat/btn_get");
  // Collecting the income closes its window, yet the stick stays off because the shop is cleared.
  EXPECT_FALSE(Steer());
  game.TapWhenReady("ButtonStage");
  EXPECT_EQ(Play().state, GameCode::STATE_OUT);
}

TEST_F(Windows, TheMapLeadsFromAClearedShopIntoAnUnlockedOne) {
  const auto choose = [&](int stage, const std::string& button) {
    game.TapWhenReady("ButtonStage");
    // A failed ASSERT in here returns from the lambda, not from the test, so the steps after
    // choose still run.
    ASSERT_TRUE(game.RunUntilScene("stage"));
    game.TapWhenReady(fmt::format("Map/ButtonStage{}", stage));
    game.TapWhenReady(button);
    ASSERT_TRUE(game.RunUntilScene("game"));
    ASSERT_TRUE(game.RunUntil([this] { return Play().state == GameCode::STATE_PLAY; }));
    EXPECT_EQ(Play().map_index, stage);
  };
  // Stage 1 is entered because stage 0 is complete, while stage 2 is marked open in the save and
  // costs the single ticket.
  Enter(GrownShop().With("data_complete[0]", 100).With("data_open[2]", 1).With("data_ticket", 1));
  choose(1, "WindowEntry/base/btn_Enter");
  EXPECT_TRUE(game.RunUntil(
      [&] { return game.Main().data_money[1] == game.Data().GetDataMap_BonusMoney(1); }));
  ASSERT_TRUE(game.RunUntil([this] { return Steer(); }));

  choose(2, "WindowReward/base/btn_EnterTicket");
  EXPECT_TRUE(game.RunUntil([this] { return Steer(); }));
  // The restart shows that the chosen stage and the spent ticket were both saved.
  game.Restart();
  EXPECT_EQ(Play().map_index, 2);
  EXPECT_EQ(game.Main().data_ticket, 0);
  EXPECT_EQ(game.Main().data_money[2], 0) << "an unlocked stage has no bonus";
}

TEST_F(Windows, EachPromotionalClipLinksToAPageOfTheSite) {
  Enter(GrownShop());
  game.TapWhenReady("ButtonVideo");
  const VideoCodeForUI& video = game.Get<VideoCodeForUI>("ButtonVideo/Video");
  // Comparing whole vectors also proves that one tap opened a single page.
  EXPECT_EQ(game.device.opened_urls, std::vector{video.urls[video.choice]});
  // The tap followed just the clip on show, so the pages of the others are fetched here too.
  for (int clip = 0; clip < VideoCodeForUI::kClips; ++clip) {
    EXPECT_NE(BrowserFetch(video.urls[clip]).find(video.titles[clip]), std::string::npos)
        << video.urls[clip];
  }
}

TEST_F(Windows, TheSettingsOpenThePrivacyAndTermsPagesOfTheSite) {
  Enter(GrownShop());
  const std::string site = game.GetWorld().Service<AppConfig>().hosts.site;
  const AudioSource& sound = game.Get<AudioSource>("AudioSE3");
  game.TapWhenReady("ButtonConfig");
  for (const auto& [button, path, heading] : {std::tuple{"btn_info", "/privacy/", "<h1>Privacy"},
                                              {"btn_terms", "/rule/", "<h1>Terms of use"}}) {
    SCOPED_TRACE(button);
    // The count is taken before each tap, so each button must add exactly one sound.
    const int sounds = sound.PlayCount();
    game.TapWhenReady(std::string("WindowConfig/mat/") + button);
    EXPECT_EQ(game.device.opened_urls.back(), site + path);
    EXPECT_EQ(sound.PlayCount(), sounds + 1);
    EXPECT_EQ(sound.clip, game.Main().soundCode->audioClipSe[SoundCode::SE_CONFIRM]);

    EXPECT_NE(BrowserFetch(site + path).find(heading), std::string::npos);
  }
  EXPECT_EQ(game.device.opened_urls.size(), 2u);
  EXPECT_TRUE(Play().CheckWindowOpen()) << "a page opens beside the game";
}

TEST_F(Windows, SettingsAreSavedAndALostNetworkEndsPlay) {
  Enter(GrownShop());
  game.TapWhenReady("ButtonConfig");
  game.TapWhenReady("WindowConfig/mat/Toggle_Sound");
  // The network goes while the settings are open, and their close button must still work 11
  // seconds later. The error window is then given another 11 seconds to appear.
  game.device.network_reachable = false;
  game.RunFor(11s);
  game.TapWhenReady("WindowConfig/mat/btn_close");
  // Only the sound was switched, so the volume is stored as 0 while vibration keeps its 1.
  EXPECT_EQ(game.Prefs().GetFloat("data_volume"), 0);
  EXPECT_EQ(game.Prefs().GetInt("data_vib"), 1);

  ASSERT_TRUE(game.RunUntil([&] { return Play().CheckWindowOpen(); }, 11s));
  game.TapWhenReady("WindowWifiError/base/btn_restart");
  EXPECT_TRUE(game.device.quit_requested);
}

}  // namespace
}  // namespace tide
