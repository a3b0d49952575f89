#include <fmt/format.h>
#include <gmock/gmock.h>

#include <list>
#include <regex>
#include <thread>

#include "content/ui/consent.h"
#include "content/ui/window.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent.h"
#include "game/_ZKLauncher/Basic/privacy_tracking_consent_prefs.h"
#include "game/_ZKLauncher/TrackingTools/aps_ad_request_factory.h"
#include "game/services/ga_code.h"
#include "game/services/max_code.h"
#include "stand_ins/stand_ins.h"
#include "support/game_test.h"

namespace tide {
namespace {

using Consent = ZK::PTT::PrivacyTrackingConsentPrefs;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Parameter = std::pair<std::string, EventLog::Event::Value>;

constexpr const char* kApproved = Consent::TrackingApprovedPrefsKey;
constexpr const char* kAnswered = Consent::ConsentDialogShownPrefsKey;
constexpr const char* kAsks = R"({"message": "May we?"})";
// Differs from both stored answers, 0 and 1, so a key that was never written can be told from a
// refusal.
constexpr int kNotStored = -1;

// A region service that answers as it is told, and notes what it was asked.
class ScriptedRegion {
 public:
  // Construct it before the launch: it puts its own address and certificate into the game's
  // options.
  ScriptedRegion(GameDriver& game, const LocalServer::Reply& reply,
                 std::chrono::milliseconds delay = {}) {
    // The capture copies reply and delay, because the handler runs long after the constructor's
    // arguments are gone.
    server_.Get(".*", [=, this](const LocalServer::Request& request) {
      ++requests;
      // regex_match takes the whole target, so a further parameter or a fourth digit fails the
      // test.
      EXPECT_TRUE(
          std::regex_match(request.target, std::regex(R"(/apps/tracking/\?nocache=\d{1,3})")));
      std::this_thread::sleep_for(delay);
      return reply;
    });
    server_.Start();
    game.options.settings.config.hosts.region = server_.Authority();
    game.options.settings.trusted_pem = server_.CertificatePem();
  }

  // Atomic, because the server's handler raises it while the test body reads it.
  std::atomic<int> requests = 0;

 private:
  // Declared last and so destroyed first, while the counter that its handler writes still exists.
  LocalServer server_;
};

class ConsentLauncher : public GameTest {
 protected:
  ConsentLauncher() { game.asked_consent_before = false; }

  int Stored(const char* key) { return game.Prefs().GetInt(key, kNotStored); }
  EventLog& Events() { return game.GetStandIns().events; }

  void AddControls() {
    // The tests look the buttons up by name afterwards, so the controls get one step of the game
    // first.
    AddPrivacyControls(AddCanvas(game.GetWorld(), "Settings", 500), At({0, 0}, {700, 120}));
    game.Step();
  }

  // How often the SDKs were switched that way; all eight must agree.
  int Switched(const std::string& way) {
    // The AdMob count is the yardstick. The log is not emptied by a restart, so the result covers
    // every start of the test so far.
    const int times = log.Count("#ZKL : AdMob" + way);
    for (const std::string sdk :
         {"Aps", "FirebaseAnalytics", "Facebook", "Max", "Tenjin", "EngineAnalytics"}) {
      EXPECT_EQ(log.Count(fmt::format("#ZKL : {}{}", sdk, way)), times) << sdk;
    }
    // Checked apart from the loop, because these log texts do not follow the pattern of the
    // others.
    EXPECT_EQ(log.Count(way == "OptIn" ? "GameAnalyticeOptIn" : "GameAnalyticsOptOut"), times);
    return times;
  }
};

// One start: what is prepared, then what is expected. An empty dialog_answer means that the test
// answers no dialog, and kNotStored as an expected value means that the key must be missing.
struct StartCase {
  const char* name;
  PreparedSave save;
  std::string url;
  LocalServer::Reply region{kAsks};
  std::optional<bool> dialog_answer;
  int requests;
  int approved;
  int answered;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
  // raw bytes.
  friend void PrintTo(const StartCase& start, std::ostream* out) { *out << start.name; }
};

// A save in which the question is settled: both keys are needed, as an answer without its value,
// or the reverse, is a case of its own.
PreparedSave Answered(int approved) {
  return PreparedSave().With(kAnswered, 1).With(kApproved, approved);
}

// Purposes is "1" for agreement and "0" for refusal in these tests.
PreparedSave WithConsentString(const PreparedSave& save, const char* purposes) {
  return save.With("IABTCF_TCString", "abc").With("IABTCF_PurposeConsents", purposes);
}

class ConsentAtStart : public ConsentLauncher, public testing::WithParamInterface<StartCase> {};

TEST_P(ConsentAtStart, IsSettledStoredAndApplied) {
  const StartCase& start = GetParam();
  ScriptedRegion region(game, start.region);
  game.options.launch_url = start.url;
  game.Launch(start.save);
  if (start.dialog_answer) game.AnswerConsent(*start.dialog_answer);
  ASSERT_TRUE(game.RunUntilScene("main", 2s));
  EXPECT_EQ(region.requests, start.requests);
  EXPECT_EQ(Stored(kApproved), start.approved);
  EXPECT_EQ(Stored(kAnswered), start.answered);
  // The comparison yields 0 or 1, the expected number of switches. A missing answer counts as
  // consent here: for EarlierAnswerIsNotRewritten approved is -1, so one opt-in and no opt-out are
  // expected.
  EXPECT_EQ(Switched("OptIn"), start.approved != 0);
  EXPECT_EQ(Switched("OptOut"), start.approved == 0);
}

// The rows follow the order of precedence: platform string, URL, stored answer, region. In the
// first, a stored 0 and optout=1 both lose to the platform's "1". A {} in the region's place is an
// empty reply, not the default kAsks, and stands only in rows that expect no request. Replies
// without a usable message store approval but leave kAnswered missing, so the user does not count
// as asked. The escapes in BlankMessage stay as they are in the raw string, and the JSON parser
// turns them into a line break and an ideographic space.
const StartCase kStarts[] = {
    {"PlatformConsentOverridesTheUrl",
     WithConsentString(Answered(0), "1"),
     "x://y?optout=1",
     {},
     {},
     0,
     1,
     1},
    {"PlatformRejection", WithConsentString({}, "0"), "", {}, {}, 0, 0, 1},
    {"BlankConsentString",
     Answered(0).With("IABTCF_TCString", " ").With("IABTCF_PurposeConsents", "1"),
     "",
     {},
     {},
     0,
     0,
     1},
    {"EarlierAnswerIsNotRewritten",
     PreparedSave().With(kAnswered, 1),
     "",
     {},
     {},
     0,
     kNotStored,
     1},
    {"UrlOptOut", {}, "tidemart://open?optout=1#top", {}, {}, 0, 0, 1},
    {"UrlWithAnotherValueKeepsARefusal", Answered(0), "x://y?optout=yes", {}, {}, 0, 0, 1},
    {"UrlWithAnotherValueIsNoAnswer", {}, "x://y?optout=%31", {"{}"}, {}, 1, 1, kNotStored},
    {"StoredAnswerThatIsNoNumberIsAskedAgain",
     PreparedSave().With(kAnswered, 1).With(kApproved, "false"),
     "",
     {kAsks},
     false,
     1,
     0,
     1},
    {"ErrorStatus", {}, "", {kAsks, 503}, {}, 1, 1, kNotStored},
    {"GarbledReply", {}, "", {"<html>"}, {}, 1, 1, kNotStored},
    {"NoMessage", {}, "", {R"({"message": null})"}, {}, 1, 1, kNotStored},
    {"BlankMessage", {}, "", {R"({"message": " \n\u3000"})"}, {}, 1, 1, kNotStored},
    {"Agreed", {}, "", {kAsks}, true, 1, 1, 1},
    {"Refused", {}, "", {kAsks}, false, 1, 0, 1},
};
// The first argument is left empty, so the tests get no prefix. GoogleTest wants each generated
// name to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, ConsentAtStart, testing::ValuesIn(kStarts),
                         [](const auto& info) { return info.param.name; });

TEST_F(ConsentLauncher, ADefaultDecidedElsewhereCountsAsTheAnswerOnlyWhereTheRegionAsks) {
  for (const bool asks : {false, true}) {
    // Each round has its own server, and its constructor renews hosts.region, which Domain reads
    // below.
    ScriptedRegion region(game, {asks ? kAsks : "{}"});
    game.Launch();
    game.GetWorld().LoadScene("");
    auto& consent = game.GetWorld().CreateObject("Kit").Add<ZK::ZKL::PrivacyTrackingConsent>(
        ZK::PTT::PrivacyTrackingTools(), ZK::PTT::PrivacyTrackingTools(),
        ZK::PTT::PrivacyTrackingDeveloperInfo{.Domain = game.options.settings.config.hosts.region},
        BuildConsentDialog);
    // With a default at hand no dialog opens, and the refusal is stored either way. The region's
    // reply decides only whether it is also marked as answered.
    consent.Start(consent.Initialize(/*hasOptInDefaultValue=*/true, /*optInDefaultValue=*/false));
    game.RunFor(0.5s);
    EXPECT_FALSE(game.ConsentAsked());
    EXPECT_EQ(Stored(kApproved), 0);
    EXPECT_EQ(Stored(kAnswered), asks ? 1 : kNotStored);
    game.Quit();
  }
}

// The inner scope takes the slow server away, so the first restart still has its address but finds
// nobody there. Neither start may mark the question as answered; the one after the host is cleared
// does.
TEST_F(ConsentLauncher, ASlowOrDeadRegionServiceIsAskedAgainAtTheNextStart) {
  {
    ScriptedRegion slow(game, {kAsks}, 3500ms);
    game.Launch();
    ASSERT_TRUE(game.RunUntilScene("game"));
  }
  game.Restart();
  EXPECT_EQ(Stored(kAnswered), kNotStored);
  game.options.settings.config.hosts.region = "";
  game.Restart();
  EXPECT_EQ(Stored(kAnswered), 1);
}

TEST_F(ConsentLauncher, AFailingBridgeStillLetsAStoredRefusalReachTheSdks) {
  struct : NativeBridge {
    std::string CallStatic(const std::string&, const std::string&,
                           const std::vector<Argument>&) override {
      throw std::runtime_error("broken bridge");
    }
  } broken;
  game.Launch(Answered(0));
  // Swapped in after the launch and before the scenes run, so the launcher's own calls meet the
  // exception.
  game.GetWorld().Provide<NativeBridge>(broken);
  ASSERT_TRUE(game.RunUntilScene("game"));
  // Three calls fail and each is logged, yet the start goes on to the game and the stored 0 still
  // opts out.
  EXPECT_EQ(log.Count("broken bridge"), 3);
  EXPECT_EQ(Switched("OptOut"), 1);
  // The fixture's game outlives the local bridge, so it is ended while the bridge still exists.
  game.Quit();
}

TEST_F(ConsentLauncher, TheDialogOpensWebLinksAndNoOthers) {
  ScriptedRegion region(
      game, {R"({"message": "%D_NAME% <link=file:///etc/passwd>see</link> %D_NAME%"})"});
  game.options.settings.config.hosts.site = "https://site.test";
  game.device.language = "ja";
  game.Launch();
  game.RunFor(1s);
  Text& message = game.Get<Text>("ConsentDialog/Window/base/message");
  Text& links = game.Get<Text>("ConsentDialog/Window/base/links/developer");
  // Both placeholders are replaced, and the file link stays in the text: it is refused when
  // tapped, not when shown.
  EXPECT_EQ(message.GetText(), "Tide Mart Team <link=file:///etc/passwd>see</link> Tide Mart Team");
  EXPECT_EQ(game.Get<Text>("btn_agree/num").GetText(), "同意する");

  // A link that is not in the text makes value() throw, so the test cannot pass by tapping
  // nothing.
  game.Tap(message.LinkCenter("file:///etc/passwd").value());
  game.Tap(links.LinkCenter("https://site.test/rule/").value());
  game.Tap(links.LinkCenter("https://site.test/privacy/").value());
  EXPECT_EQ(log.Count("will not open file:"), 1);
  EXPECT_THAT(game.device.opened_urls,
              ElementsAre("https://site.test/rule/", "https://site.test/privacy/"));
}

TEST_F(ConsentLauncher, AfterARefusalNothingIsTrackedUntilTheToggleIsFlipped) {
  // Plays one interstitial to its end and starts the next, which gives the trackers something to
  // report once they may.
  const auto watch_ad = [this] {
    game.Get<MaxCode>("MaxCode").showInterstitial();
    game.FinishAd();
    game.Main().StartInterstitial();
  };
  const char* const trackers[] = {"game_analytics", "app_analytics", "attribution"};
  game.Launch();
  game.AnswerConsent(false);
  ASSERT_TRUE(game.RunUntilScene("game"));
  watch_ad();
  for (const char* sdk : trackers) EXPECT_THAT(Events().Names(sdk), IsEmpty()) << sdk;
  EXPECT_THAT(Events().Names("social"), IsEmpty());
  EXPECT_THAT(game.GetStandIns().social.data_processing_options, ElementsAre("LDU"));
  EXPECT_FALSE(game.GetStandIns().engine_analytics.enabled);
  // Events pile up over restarts: at(0) is the request of the refused start, and back() at the end
  // is that of the start after the toggle.
  EXPECT_THAT(Events().Read("app_open").at(0).parameters,
              ElementsAre(Parameter("npa", "1"), Parameter("rdp", "1")));
  EXPECT_THAT(Events().Read("mediation").at(0).parameters, Contains(Parameter("npa", "1")));
  EXPECT_EQ(ZK::PTT::ApsAdRequestFactory::GetPrivacyString(game.GetWorld()), "1YY");

  AddControls();
  EXPECT_FALSE(game.Get("Privacy/btn_consent").Active());
  EXPECT_TRUE(game.Get("btn_tracking/Off").Active());
  game.Tap("btn_tracking");
  EXPECT_TRUE(game.Get("btn_tracking/On").Active());
  // The toggle opts in at once, without a restart.
  EXPECT_EQ(Switched("OptIn"), 1);
  watch_ad();
  for (const char* sdk : trackers) EXPECT_THAT(Events().Names(sdk), Not(IsEmpty())) << sdk;
  game.Restart();
  EXPECT_THAT(Events().Read("app_open").back().parameters, IsEmpty());
}

TEST_F(ConsentLauncher, ACoveredUserAnswersThePlatformAndCanOpenItAgain) {
  ScriptedRegion region(game, {kAsks});
  game.options.settings.stand_ins.consent_platform_covers_user = true;
  game.Start();
  // The region would ask, but a user covered by the platform is never looked up there.
  EXPECT_EQ(region.requests, 0);
  AddControls();
  EXPECT_FALSE(game.Get("Privacy/Tracking").Active());

  game.Tap("btn_consent");
  game.AnswerConsent(false);
  // Gives the platform's answer time to reach the prefs and the SDKs.
  game.RunFor(0.2s);
  EXPECT_EQ(Stored(kApproved), 0);
  EXPECT_EQ(Switched("OptOut"), 1);
  game.Restart();  // which would agree, were it asked
  EXPECT_EQ(Stored(kApproved), 0);
}

TEST_F(ConsentLauncher, AResumeUrlChangesOnlyTheStoredAnswer) {
  game.options.settings.stand_ins.region_asks_consent = false;
  game.Start();
  AddControls();
  EXPECT_FALSE(game.Get("Privacy/Tracking").Active());
  // Each row starts from the answer the one before it left, so their order matters. After optout=0
  // has stored 1, "optout=1=1&optout" holds no plain 0 or 1 and leaves the 1 alone. The empty
  // value, the capitals and the two contradictions likewise keep the 0 before them, while two
  // equal values count as one answer.
  const std::pair<const char*, int> resumes[] = {
      {"optout=1", 0},        {"optout=0", 1},          {"optout=1=1&optout", 1},
      {"a=b=c&&optout=1", 0}, {"optout=", 0},           {"optout=0&optout=1", 0},
      {"OPTOUT=0", 0},        {"optout=1&optout=0", 0}, {"optout=0&x=1&optout=0", 1},
      {"optout=1", 0}};
  for (const auto& [query, approved] : resumes) {
    game.Suspend();
    // Set while the game is suspended, as the URL is picked up on resume.
    game.GetStandIns().bridge.launch_url = std::string("tidemart://open?") + query;
    game.Resume();
    EXPECT_EQ(Stored(kApproved), approved) << query;
    EXPECT_EQ(game.Get("btn_tracking/On").Active(), approved) << query;
  }
  // The running SDKs are left as they were; only the prefs and the toggle follow the URL.
  EXPECT_EQ(Switched("OptOut"), 0);
  EXPECT_EQ(log.Count("#ZKL: optout=0 and optout=1 disagree; ignored"), 1);
  EXPECT_EQ(log.Count("#ZKL: optout=1 and optout=0 disagree; ignored"), 1);

  // The last row left a stored 0, so this tap turns it into 1. The resume after it brings no new
  // URL and must not apply optout=1 once more.
  game.Tap("btn_tracking");
  game.Suspend();
  game.Resume();
  EXPECT_EQ(Stored(kApproved), 1) << "the old URL must not come back";
}

TEST_F(ConsentLauncher, ALaunchUrlAnswersOnlyWithZeroOrOneAndSaysWhatItIgnored) {
  ScriptedRegion region(game, {"{}"});
  // Several of these would pass as 1 if the value were percent-decoded, trimmed or read by a
  // lenient number parser.
  const char* const values[] = {"yes", "", "%31", "1%00", "+1", "1;", " 1", "01"};
  // Each start gets a folder of its own, so no answer carries over. A list keeps its elements in
  // place as it grows, and the folders last until the test ends.
  std::list<TempFolder> players;
  for (const bool refused_before : {true, false}) {
    for (const char* value : values) {
      game.options.data_dir = players.emplace_back().Path();
      game.options.launch_url = fmt::format("tidemart://open?optout={}", value);
      game.Launch(refused_before ? Answered(0) : PreparedSave());
      ASSERT_TRUE(game.RunUntilScene("main", 2s));
      EXPECT_EQ(Stored(kApproved), refused_before ? 0 : 1) << value;
      EXPECT_EQ(Stored(kAnswered), refused_before ? 1 : kNotStored) << value;
      game.Quit();
      // The log runs on through both rounds, so each value has been reported once after the first
      // and twice after the second.
      EXPECT_EQ(log.Count(fmt::format("#ZKL: optout={} is neither 0 nor 1; ignored", value)),
                refused_before ? 1 : 2);
    }
  }
  EXPECT_EQ(log.Count("#ZKL: Opt"), 0);
  // Only the round without a stored refusal asks the region: eight values, eight requests.
  EXPECT_EQ(region.requests, std::ssize(values));
}

TEST_F(ConsentLauncher, AStoredAnswerThatIsNoNumberIsAskedForAgainAndToldOnce) {
  std::list<TempFolder> players;
  int told = 0;
  // Spoils one key at a time; the other keeps its number, so either alone must bring the dialog
  // back.
  for (const char* broken : {kApproved, kAnswered}) {
    game.options.data_dir = players.emplace_back().Path();
    game.Launch(Answered(0).With(broken, "false"));
    ASSERT_TRUE(game.RunUntil([this] { return game.ConsentAsked(); })) << broken;
    game.AnswerConsent(false);
    ASSERT_TRUE(game.RunUntilScene("game"));
    game.Restart();
    EXPECT_FALSE(game.ConsentAsked()) << broken;
    EXPECT_EQ(Stored(kApproved), 0) << broken;
    // Two starts per round but one more message: the new answer has replaced the broken text
    // before the restart.
    EXPECT_EQ(log.Count("#ZKL: the stored consent is no number"), ++told) << broken;
    game.Quit();
  }
  // Two rounds of two starts, each of which opts out once.
  EXPECT_EQ(Switched("OptOut"), 4);
}

}  // namespace

}  // namespace tide
