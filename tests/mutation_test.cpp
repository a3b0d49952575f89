// Seeded mutations of all that the game reads from outside: none may crash it or hang it.
// TIDEMART_MUTATION_SEED picks other mutations, and TIDEMART_MUTATION_SCALE runs that many times
// as many rounds of each.

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "game/_Quilmer/Scripts/Controller/quilmer_controller.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent_prefs.h"
#include "game/_ZKLauncher/Basic/url_parameter_handler.h"
#include "game/boot_data/balance_document.h"
#include "game/play/game_code.h"
#include "game/services/quilmer_code.h"
#include "platform/http_client.h"
#include "stand_ins/hosts/data_host.h"
#include "stand_ins/stand_ins.h"
#include "support/game_test.h"

namespace tide {
namespace {

using Quilmer::Json;

// Starts from sound input, such as a balance document, a back-end reply, a launch URL or a save,
// damages it at random and hands it to the code that takes it in. Garble spoils raw text and
// MutateJson spoils JSON; both draw from the fixture's one generator, so a round depends on the
// draws before it, and an added draw changes the later mutations of that test. Each test has a
// fixture of its own and so begins again from the same seed. Where a reply has to come over HTTP,
// the fixture's client gives it and must outlive the game that uses it.
constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr int kOddInts[] = {kLowest, -1, 0, 1, 2, 3, 7, 64, 1000, 2000, 3000, 99'999, kHighest};
constexpr float kOddFloats[] = {-kInfinity, -1e30f, -500, 0, 1e-30f, 37, 1e30f, kInfinity};
// clang-format off
constexpr std::string_view kOddTexts[] = {
    "", " ", "\n", {"\0", 1}, "\xFF", "\xE3\x81", "\xF4\x90\x80\x80", "海", "\\", "\\ud800", "\"",
    "{", "}", "{}", "[", "]", ",", ":", "null", "-1", "0", "0.5", "1e999", "nan", "2147483647",
    "-2147483648", "9223372036854775807", "-9223372036854775808", "&", "=", "?", "#", "%s",
    "%D_NAME%", "<", ">", "<size=1000>", "<size=1e-30>", "<line-height=1000%>", "</size>",
    "<link=", "</link>", "<#"};
// clang-format on

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  // The fallback serves only when the variable is unset. Text that atoi reads as 0, such as "abc",
  // and negative numbers are raised to 1, so no loop is left without rounds, and seed 0 gives the
  // same mutations as seed 1.
  return value ? std::max(std::atoi(value), 1) : fallback;
}

const int kScale = Setting("TIDEMART_MUTATION_SCALE", 1);

// Answers every request at once, with the same text.
struct CannedHttp : HttpClient {
  std::unique_ptr<HttpExchange> Send(const HttpRequest&) override {
    auto exchange = std::make_unique<HttpExchange>();
    // Finished before the caller first looks at it, so no test has to wait for a thread or a
    // socket.
    exchange->done = true;
    exchange->status = 200;
    exchange->text = reply;
    return exchange;
  }

  std::string reply;
};

// Notes what a save writes, and keeps none of it.
struct SaveListing : Preferences {
  int GetInt(std::string_view, int fallback) const override { return fallback; }
  float GetFloat(std::string_view, float fallback) const override { return fallback; }
  std::string GetString(std::string_view, std::string_view) const override { return ""; }
  bool HasKey(std::string_view) const override { return false; }
  bool HoldsNumber(std::string_view) const override { return false; }
  // Keys are kept by type, so that a test can give a key an odd value of its own type or, on
  // purpose, one of another. A key written twice is listed twice and is then picked more often.
  void SetInt(std::string_view key, int) override { ints.emplace_back(key); }
  void SetFloat(std::string_view key, float) override { floats.emplace_back(key); }
  void SetString(std::string_view key, std::string_view) override { texts.emplace_back(key); }
  void DeleteKey(std::string_view) override {}
  void Save() override {}

  std::vector<std::string> ints, floats, texts;
};

class Mutations : public GameTest {
 protected:
  // Members of this class are destroyed before those of its base, so without this the game would
  // outlive the client that it may still hold.
  ~Mutations() override { game.Kill(); }  // while `http` is still there

  template <class Choices>
  auto& Pick(Choices&& choices) {
    // The upper bound of Int is exclusive, so this index stays in range; the choices must not be
    // empty. The result refers into them, so they have to outlive its use.
    return choices[random.Int(0, static_cast<int>(std::size(choices)))];
  }

  // Up to three stretches are cut, doubled, garbled or given way to something odd.
  std::string Garble(std::string text) {
    for (int edits = random.Int(1, 4); edits > 0; --edits) {
      // The position may be the very end, where substr gives an empty stretch and the change is
      // appended; one further would throw. Positions count bytes, so an edit can split a UTF-8
      // character: "海" has three bytes, and a cut of one leaves a broken sequence.
      const int at = random.Int(0, static_cast<int>(text.size()) + 1);
      const int length = random.Int(0, 9);
      const std::string stretch = text.substr(at, length);
      // All four candidates are built before one is picked, so an edit uses up the same number of
      // draws whichever wins.
      const std::string changes[] = {"", stretch + stretch,
                                     std::string(1, static_cast<char>(random.Int(0, 256))),
                                     std::string(Pick(kOddTexts)) + stretch};
      text.replace(at, length, Pick(changes));
    }
    return text;
  }

  // Most garbling stops at the parser, so half of these are sound JSON with one odd member.
  std::string MutateJson(Json document) {
    if (random.Chance(0.5f)) return Garble(document.dump());
    // Goes down from the root, stopping at each level with a chance of one in ten, or at a plain
    // value. The root itself can thus be replaced, and a member three levels down is reached with
    // a chance of at most 0.9 cubed, about 0.73.
    Json* member = &document;
    while (member->is_structured() && random.Chance(0.9f)) {
      member = &*std::next(member->begin(), random.Int(0, static_cast<int>(member->size())));
    }
    const Json odd[] = {nullptr,         true,
                        Json::array(),   Json::object(),
                        Pick(kOddInts),  Pick(kOddFloats),
                        Pick(kOddTexts), Garble(member->dump())};
    *member = Pick(odd);
    // Some odd texts are not valid UTF-8, and a strict dump would throw on them; here the bad
    // bytes become replacement characters. JSON has no infinity, so the infinite floats are
    // written as null.
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
  }

  Random random{static_cast<std::uint64_t>(Setting("TIDEMART_MUTATION_SEED", 1))};
  CannedHttp http;
};

TEST_F(Mutations, ABalanceDocumentIsReadOrRefused) {
  const int kRounds = 60 * kScale;
  const Json good = Json::parse(MakeBalanceDocument(AssetPath("balance"), "def"));
  // Shared by all rounds, so a refusal must also leave `loaded` false when an earlier round had
  // read a document well. Any exception but DataError ends the test as a failure.
  DataCode data;
  int refused = 0;
  for (int round = 0; round < kRounds; ++round) {
    try {
      ReadBalanceDocument(MutateJson(good), data);
    } catch (const DataError&) {
      ++refused;
      EXPECT_FALSE(data.loaded) << round;
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, kRounds);
}

TEST_F(Mutations, OddBalanceCellsAreRefusedByTheDownloadOrCostNothing) {
  const int kRounds = 8 * kScale;
  const Json good = Json::parse(MakeBalanceDocument(AssetPath("balance"), "def"));
  int refused = 0;
  for (int round = 0; round < kRounds; ++round) {
    Json document = good;
    const auto spoil = [&](Json& cell) {
      // Written as text, so the document stays sound JSON and the odd number gets as far as the
      // code that reads the cell.
      if (random.Chance(0.04f)) cell = std::to_string(Pick(kOddInts));
    };
    for (Json& member : document) {
      if (!member.is_object()) spoil(member);
      if (member.is_object()) std::ranges::for_each(member["element0"], spoil);
    }
    http.reply = document.dump();
    GameDriver run;
    run.Launch(GrownShop());
    // Comes after Launch, which sets up the world, and before the first run, so that the download
    // meets the spoiled document.
    run.GetWorld().Provide<HttpClient>(http);
    World& world = run.GetWorld();
    ASSERT_TRUE(run.RunUntil([&] {
      return world.Find("ConnectError") || world.SceneName() == "game";
    })) << round;
    // A refusal is a fair outcome, but a document that was let through must then play for ten
    // seconds without an error in the log.
    if (world.SceneName() != "game") {
      ++refused;
      continue;
    }
    run.RunFor(10s);
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>()) << round;
  }
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, kRounds);
}

TEST_F(Mutations, ABackEndReplyLeavesTheClientReadyForTheNextRequest) {
  const Json record = Json::parse(R"({"app_id": 7, "app_token": "A", "name": "N", "user_id": "u",
      "client_token": "C", "paid_coin": "12", "free_coin": 3, "paid_coin_expiration_date": null,
      "expired_paid_coin": 1, "purchase_item_id": 4, "product_id": "P", "description": "D",
      "price": 99, "mission_id": 5, "mission_name": "M", "remarks": "R", "coin": 6,
      "cycle_type": "daily", "cycle_max_completes": 2, "from_date": "F", "to_date": "T",
      "status": "approval", "option_data": "O", "action_time": "A", "complete_time": "C",
      "updated_at": "U"})");
  const Json replies[] = {{{"error_code", 0}, {"data", record}},
                          {{"error_code", 0}, {"data", Json::array({record, record})}}};
  StartWithoutPlay();
  // The client is changed only after `init` has come true, so the setup itself does not meet
  // mutated replies.
  ASSERT_TRUE(game.RunUntil([this] { return game.Main().quilmerCode->init; }));
  game.GetWorld().Provide<HttpClient>(http);
  Quilmer::QuilmerApiManager& facade = *game.Main().quilmerCode->quilmerApiManager;
  int successes = 0;
  facade.ObservableOnSuccessRequest.connect([&](auto&) { ++successes; });
  for (int round = 0; round < 2000 * kScale; ++round) {
    constexpr int kKinds = static_cast<int>(Quilmer::kQuilmerApiType::MissionHistory) + 1;
    http.reply = MutateJson(Pick(replies));
    std::string refusal;
    // The kinds take turns whatever the shape of the reply, so a kind also meets a list where it
    // wants a single record. A request that the one step below left unfinished would show here, as
    // the next one refused.
    ASSERT_TRUE(facade._requestDataManager->TryRequest(
        "", Json::object(), refusal, static_cast<Quilmer::kQuilmerApiType>(round % kKinds)));
    game.Step();
  }
  EXPECT_GT(successes, 0);
}

TEST_F(Mutations, ARegionsRichTextIsLaidOutAndDrawn) {
  using Response = ZK::ZKL::PrivacyTrackingConsent::TrackingResponse;
  const std::string rich =
      ZK::PTT::PrivacyTrackingDeveloperInfo::DeveloperLinksFormat +
      std::string("<color=#12345678>「海の幸」を、どうぞ。</color> a few words");
  game.asked_consent_before = false;
  game.Launch();
  game.RunFor(1s);
  Text& message = game.Get<Text>("ConsentDialog/Window/base/message");
  for (int round = 0; round < 2000 * kScale; ++round) {
    const auto region = Response::Parse(MutateJson({{"country_code", "FR"}, {"message", rich}}));
    // A reply that is refused or has no message falls back to the sound text, so no round is
    // wasted. This second garbling comes after the parser and can put raw broken bytes into the
    // layout.
    message.SetText(Garble(region && region->HasMessage() ? region->message : rich));
    const Vec2 extent = message.Extent();
    ASSERT_TRUE(std::isfinite(extent.x) && std::isfinite(extent.y)) << message.GetText();
    message.LinkAt(game.GetWorld().screen.size / 2.0f);
    if (round % 100 == 0) game.Draw();
  }
  game.AnswerConsent(true);
  EXPECT_TRUE(game.RunUntilScene("main"));
}

TEST_F(Mutations, ALaunchUrlOptsOutOnlyWhenItSaysSo) {
  using Consent = ZK::PTT::PrivacyTrackingConsentPrefs;
  StartWithoutPlay();
  for (int round = 0; round < 1000 * kScale; ++round) {
    const std::string url = Garble("tidemart://open?from=mail&optout=1&a=b#top");
    // Approved anew in each round, or one opt-out would carry over into the rounds after it.
    Consent::ApproveTracking(game.GetWorld());
    game.GetStandIns().bridge.launch_url = url;
    game.Get<ZK::PTT::UrlParameterHandler>("UrlParameterHandler").CheckUrlParameter();
    // Holds one way only: a URL garbled to "optou=1" must leave the approval alone, while one with
    // "xoptout=1" passes with either outcome.
    EXPECT_TRUE(Consent::TrackingApproved(game.GetWorld()) || url.find("optout=1") != url.npos);
  }
}

TEST_F(Mutations, PlayStartsFromAnySavedValues) {
  SaveListing keys;
  // The game's own saving code names the keys, so a value added to the save is covered here
  // without a change to this test.
  SaveGlobals({}, keys);
  SaveStage(*std::make_unique<StageValues>(), 0, keys);
  for (int round = 0; round < 24 * kScale; ++round) {
    PreparedSave save = GrownShop();
    // The same key can be drawn again, so up to 40 different numbers are odd at once.
    for (int i = 0; i < 40; ++i) save = save.With(Pick(keys.ints), Pick(kOddInts));
    save = save.With(Pick(keys.floats), Pick(kOddFloats))
               .With(Pick(keys.texts), std::string(Pick(kOddTexts)))
               .With(Pick(keys.ints), "a text");
    GameDriver run;
    run.Start(save);
    GameCode& play = run.Get<GameCode>("GameCode");
    EXPECT_TRUE(run.RunUntil([&] { return play.state == GameCode::STATE_PLAY; })) << round;
    run.RunFor(5s);
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>()) << round;
  }
}

}  // namespace
}  // namespace tide
