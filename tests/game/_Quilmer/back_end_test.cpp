/*
 * Runs the game against a back-end and follows purchases from the store dialog or a direct call,
 * through the request and its reply, to the tickets granted and what is left after a restart. A
 * ScriptedBackEnd has to be made before the game boots, as it writes its address, certificate and
 * keys into the options that the game starts with. Tests without one use the local back-end, which
 * keeps backend.sqlite in the data directory. A purchase is known by its token, so sending the
 * same token again must neither charge nor grant twice.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "content/store/store.h"
#include "engine/core/assets.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/_Quilmer/Scripts/Controller/quilmer_controller.h"
#include "game/_Quilmer/Scripts/Service/quilmer_store_service.h"
#include "game/services/quilmer_code.h"
#include "platform/desktop/database.h"
#include "stand_ins/hosts/local_server.h"
#include "support/game_test.h"

namespace tide {
namespace {

using namespace Quilmer;
using Api = kQuilmerApiType;
using Store::QuilmerStoreService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The name under which the preferences hold the player's client token.
constexpr const char* kTokenKey = QuilmerStoreService::_StoreKeyClientToken;

// A record that has what any reply needs.
constexpr const char* kRecord = R"({"app_id": 7, "app_token": "APPTOKEN", "name": "N",
    "user_id": "u1", "client_token": "CLIENTTOKEN", "paid_coin": "12", "free_coin": 3,
    "paid_coin_expiration_date": null, "expired_paid_coin": 1, "purchase_item_id": 4,
    "product_id": "P", "description": "D", "price": 99, "mission_id": 5, "mission_name": "M",
    "remarks": "R", "coin": 6, "cycle_type": "daily", "cycle_max_completes": 2, "from_date": "F",
    "to_date": "T", "status": "approval", "option_data": "O", "action_time": "A",
    "complete_time": "C", "updated_at": "U"})";

// Wraps the data as a successful reply. The code is the text "0" here and a number in other
// replies below, so the client has to read both.
std::string Success(const std::string& data) {
  return R"({"error_code": "0", "data": )" + data + "}";
}

// A back-end that accepts everything unless it is told otherwise, and notes what it was sent.
class ScriptedBackEnd {
 public:
  // One handler answers every path. The secret ends in characters that have a meaning in a form,
  // so a field sent without escaping would show.
  explicit ScriptedBackEnd(GameDriver& game) {
    server_.Post(".*", [this](const LocalServer::Request& request) {
      {
        // The test's own thread reads these lists too. The lock ends with its block, before the
        // stall, or a stalled request would block the test as soon as it called Purchases() or
        // Answer().
        const std::scoped_lock lock(mutex_);
        requests_.push_back(request.target + " " + request.body);
        if (request.fields.contains("purchase_token"))
          purchases_.insert(request.fields.at("purchase_token"));
      }
      while (stalls) std::this_thread::sleep_for(1ms);  // having recorded it
      const std::scoped_lock lock(mutex_);
      // Paths that ask for a list get the same record twice, the others get it once. A reply set
      // with Answer() takes the place of both.
      const bool list = request.target.ends_with("/items") || request.target.ends_with("/get");
      return reply_.value_or(
          LocalServer::Reply{Success(list ? fmt::format("[{0}, {0}]", kRecord) : kRecord)});
    });
    server_.Start();
    Settings& settings = game.options.settings;
    settings.config.hosts.backend = "https://" + server_.Authority();
    settings.trusted_pem = server_.CertificatePem();
    settings.config.keys["backend_app_key"] = "APPKEY";
    settings.config.keys["backend_app_secret"] = "APPSECRET&=";
  }
  // Lets go of a handler that is still in the stall loop, which would otherwise wait for ever
  // while the server is being torn down.
  ~ScriptedBackEnd() { stalls = false; }

  // The reply stays in force for every later request, whatever its path, until the next call.
  void Answer(LocalServer::Reply reply) {
    const std::scoped_lock lock(mutex_);
    reply_ = std::move(reply);
  }
  // Hands over what has been noted and empties the list, so that a check sees just the requests
  // since the last call.
  std::vector<std::string> TakeRequests() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(requests_, {});
  }

  // The purchases that it has recorded, one for each that the store charged.
  int Purchases() {
    const std::scoped_lock lock(mutex_);
    return std::ssize(purchases_);
  }

  // Atomic, because the test sets it while a handler polls it from another thread.
  std::atomic<bool> stalls = false;

 private:
  std::mutex mutex_;
  std::optional<LocalServer::Reply> reply_;
  std::vector<std::string> requests_;
  std::set<std::string> purchases_;
  // Declared last so that it is destroyed first, while the mutex and the lists that its handler
  // uses still exist.
  LocalServer server_;
};

// Another user of the machine, who has read the port of the local back-end and the keys that ship
// with the game, and trusts any certificate.
class Outsider {
 public:
  explicit Outsider(const std::string& base_url) : client_(base_url) {
    client_.enable_server_certificate_verification(false);
  }

  // Asks for an app token with `keys` and registers a user with whatever token came back. Gives
  // the two error codes.
  std::pair<int, int> Register(const AppConfig& keys) {
    const Json info = Post("/api/app/info", {{"app_key", keys.Key("backend_app_key")},
                                             {"app_secret", keys.Key("backend_app_secret")}});
    // With no data in the reply the token is empty, and it is sent all the same, so the second
    // code is the back-end's own answer.
    const std::string token = info.contains("data") ? info["data"]["app_token"] : "";
    const Json user = Post("/api/user/register", {{"app_id", "1"}, {"app_token", token}});
    return {info["error_code"], user["error_code"]};
  }

 private:
  Json Post(const std::string& path, const httplib::Params& fields) {
    const httplib::Result result = client_.Post(path, fields);
    // No reply at all reads as -1, which can't be mistaken for a refusal by the back-end.
    return Json::parse(result ? result->body : "{\"error_code\": -1}");
  }

  httplib::Client client_;
};

class BackEndClient : public GameTest {
 protected:
  // Failures are collected from the end of the start-up on: the handler is connected after its
  // requests have settled, so theirs are not in the list.
  void Boot(const PreparedSave& save = {}) {
    game.Start(save);
    Settle();
    Facade().ObservableOnFailedRequest.connect(
        [this](const FailedResponseData& failed) { failures.push_back(failed.ErrorCode); });
  }
  // Boots without a prepared save, so the game finds what its last run left behind.
  void Reboot() {
    game.Quit();
    Boot();
  }
  void Settle() { game.RunFrames(10); }

  QuilmerCode& Code() { return *game.Main().quilmerCode; }
  QuilmerApiManager& Facade() { return *Code().quilmerApiManager; }
  QuilmerUserData& User() { return Code().quilmerController->GetUserData(); }
  int Tickets() { return game.Main().data_quilmer_ticket; }
  static constexpr int kTicketsInAPack = 10;
  // Counts whole packs of ten, so it means something only where no other pack is bought.
  int PacksGranted() { return Tickets() / kTicketsInAPack; }

  // Goes past the store dialog with a token of the test's choice.
  void Purchase(const std::string& token) {
    Code().QuilmerPurchase(DataCode::PRODUCT_TICKET10, token);
    Settle();
  }

  void Offer(const char* pack) {
    StartPurchase(game.GetWorld(), pack);
    game.RunFor(0.5s);
  }
  void Press(const std::string& button) {
    game.Tap("StoreDialog/Window/base/" + button);
    Settle();
  }
  std::string Message() { return game.Get<Text>("StoreDialog/Window/base/message").GetText(); }
  // Leaves a confirmed purchase waiting for its answer. The old patience is kept for Unstall(), so
  // the two have to be called in turn: a second call without it would keep the zero instead.
  void BuyFromASilentBackEnd(ScriptedBackEnd& server) {
    server.stalls = true;
    patience_ = std::exchange(game.io_patience, 0ms);
    Offer(DataCode::PRODUCT_TICKET10);
    Press("btn_buy");
  }
  void Unstall(ScriptedBackEnd& server) {
    server.stalls = false;
    game.io_patience = patience_;
  }

  std::vector<int> failures;
  std::string message;

 private:
  std::chrono::milliseconds patience_{};
};

TEST_F(BackEndClient, RegistersOnTheFirstStartAndLooksUpOnTheNext) {
  ScriptedBackEnd server(game);
  const std::string app_info = "/api/app/info app_key=APPKEY&app_secret=APPSECRET%26%3D";
  const std::string registration = "/api/user/register app_id=7&app_token=APPTOKEN";
  const std::string items = "/api/purchase/items app_id=7&app_token=APPTOKEN";
  Boot();
  // The registration saves a client token, and its presence is what turns the second request of
  // the next start into a look-up.
  EXPECT_THAT(server.TakeRequests(), ElementsAre(app_info, registration, items));
  EXPECT_TRUE(Code().init);
  // The record says 12, but a registration leaves the coins at zero; they are taken from the
  // look-up on the next start.
  EXPECT_EQ(User().PaidCoin(), 0);

  Reboot();
  EXPECT_THAT(
      server.TakeRequests(),
      ElementsAre(app_info, "/api/user/info app_id=7&app_token=APPTOKEN&client_token=CLIENTTOKEN",
                  items));
  EXPECT_EQ(User().PaidCoin(), 12);

  // Without the user the following start has to register again, as the very first one did.
  Code().quilmerController->EraseUser();
  Reboot();
  EXPECT_THAT(server.TakeRequests(), ElementsAre(app_info, registration, items));
}

TEST_F(BackEndClient, SendsEveryOtherKindWithItsFieldsInOrder) {
  ScriptedBackEnd server(game);
  Boot();
  // Throws away the start-up requests, so that the exact comparisons below see one request at a
  // time.
  server.TakeRequests();
  int successes = 0;
  Facade().ObservableOnSuccessRequest.connect([&](auto&) { ++successes; });
  // Compares the whole list, so a request sent twice fails as surely as one with a wrong or
  // misplaced field.
  const auto expect = [&](bool started, const std::string& path, const std::string& more_fields) {
    EXPECT_TRUE(started);
    Settle();
    EXPECT_THAT(server.TakeRequests(),
                ElementsAre(path + " app_id=7&app_token=APPTOKEN" + more_fields));
  };
  const std::string user = "&client_token=CLIENTTOKEN";
  const std::string mission = user + "&mission_id=5&option_data=x";
  expect(Code().QuilmerPurchase(DataCode::PRODUCT_TICKET10, "T"), "/api/purchase/android",
         user + "&purchase_item_id=7&purchase_token=T&immediate_consumption=1");
  // The false leaves the field for immediate consumption out altogether, instead of sending a
  // zero.
  expect(Facade().RequestPurchaseApi(DataCode::PRODUCT_NOADS, "T", false, message),
         "/api/purchase/android", user + "&purchase_item_id=1&purchase_token=T");
  expect(Facade().Request(Api::PurchaseIOS, message), "/api/purchase/ios", user);
  // The accented letter goes out as its two UTF-8 bytes, and the space as %20 rather than a plus
  // sign.
  expect(Facade().RequestSubtractCoinApi(-3, "é b", message), "/api/coin/sub",
         user + "&coin=-3&description=%C3%A9%20b");
  expect(Facade().Request(Api::CoinHistorySub, message), "/api/coin/history/sub", "");
  expect(Facade().Request(Api::CoinHistoryAdd, message), "/api/coin/history/add", "");
  expect(Facade().Request(Api::MissionGet, message), "/api/mission/get", user);
  expect(Facade().RequestMissionActionApi(5, "x", message), "/api/mission/action", mission);
  expect(Facade().RequestMissionFailedApi(5, "x", message), "/api/mission/failed", mission);
  expect(Facade().RequestMissionCompleteApi(5, "x", message), "/api/mission/complete", mission);
  expect(Facade().Request(Api::MissionHistory, message), "/api/mission/history", "");
  // One for each of the eleven calls above.
  EXPECT_EQ(successes, 11);
}

TEST_F(BackEndClient, ReadsListsAndTakesCoinsOnlyFromACompletedMission) {
  const std::string list = Success(fmt::format("[{0}, {0}]", kRecord));
  // The record gives the paid coins as the text "12" and the free ones as the number 3, and both
  // are read as numbers. The second element is checked to show that reading goes on past the
  // first.
  EXPECT_THAT(PurchaseItemsResponseData::Convert(list).Items().at(1),
              testing::FieldsAre(4, "P", "N", "D", 12, 3, 99));
  EXPECT_THAT(MissionItemsResponseData::Convert(list).Items().at(1),
              testing::FieldsAre(5, "M", "R", 6, "daily", 2, "F", "T"));

  ScriptedBackEnd server(game);
  Boot();
  using Status = MissionProgressResponseData::kStatus;
  MissionProgressResponseData heard;
  Facade().ObservableOnMissionProgress.connect([&](const auto& mission) { heard = mission; });
  // A status that is neither of the two known words counts as failed, and coins are reported for
  // the completed mission alone.
  for (const auto& [text, status, paid, free] : {std::tuple("occurrence", Status::Actioned, 0, 0),
                                                 {"approval", Status::Completed, 12, 3},
                                                 {"other", Status::Failed, 0, 0}}) {
    Json record = Json::parse(kRecord);
    record["status"] = text;
    server.Answer({Success(record.dump())});
    // Starts from 1, a value that no reply carries, so untouched coins can be told from coins set
    // to zero.
    User().SetCoin(1, 1);
    Facade().RequestMissionActionApi(5, "", message);
    Settle();
    EXPECT_THAT(heard, testing::FieldsAre(status, 5, "M", 6, paid, free, "O", "A", "C", "U"));
    EXPECT_EQ(User().PaidCoin(), paid ? paid : 1);
  }
}

TEST_F(BackEndClient, RefusesWhatItsCredentialsDoNotAllowAndSendsNothing) {
  ScriptedBackEnd server(game);
  Boot();
  server.TakeRequests();
  // Four refusals, each for its own reason and in the order of the errors below: a product that
  // does not exist, a user who is registered already, no user after the erasure, and no app
  // information after the set-up has been run again.
  EXPECT_FALSE(Code().QuilmerPurchase("nothing", "T"));
  EXPECT_FALSE(Facade().Request(Api::UserRegister, message));
  Facade().EraseUser();
  EXPECT_FALSE(Facade().Request(Api::PurchaseItems, message));
  Code().QuilmerSetUp();
  EXPECT_FALSE(Facade().Request(Api::UserRegister, message));
  Settle();
  EXPECT_THAT(server.TakeRequests(), IsEmpty());
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("no product"), "=== Quilmer: ユーザー登録済みです",
                          "=== Quilmer: ユーザー登録をしてください",
                          "=== Quilmer: 最初にアプリ情報を取得してください"));
}

TEST_F(BackEndClient, ABadReplyGrantsNothingAndLeavesTheRunnerIdle) {
  ScriptedBackEnd server(game);
  Boot();
  // A hundred thousand nested brackets, enough to exhaust the stack of a parser that calls itself
  // for each level. The list below is flat but has 1,000,001 elements. Both must come back as an
  // ordinary failure.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  std::string wide = "[{}";
  for (int i = 0; i < 1'000'000; ++i) wide += ",{}";
  // A whole-number code from the back-end is passed on as it is. A bad HTTP status, a body that
  // can't be read or one of the wrong shape becomes -1. The last two report no failure, as their
  // code says success or is missing, and still must grant nothing.
  const std::pair<LocalServer::Reply, std::vector<int>> replies[] = {
      {{R"({"error_code": 3})"}, {3}},
      {{Success(kRecord), 500}, {-1}},
      {{"<html>"}, {-1}},
      {{"[0]"}, {-1}},
      {{R"({"error_code": 0.5})"}, {-1}},
      {{Success(deep)}, {-1}},
      {{Success(wide + "]")}, {-1}},
      {{Success(R"({"paid_coin": "many"})")}, {}},
      {{R"({"error_code": 0})"}, {}}};
  for (const auto& [reply, codes] : replies) {
    server.Answer(reply);
    Purchase("T");
    EXPECT_EQ(std::exchange(failures, {}), codes) << reply.body.substr(0, 40);
    EXPECT_EQ(Code().status, QuilmerCode::STATUS_PURCHASE);
  }
  EXPECT_EQ(Tickets(), 0);
  // The line appears once for each of the nine replies, so each purchase really started and none
  // was held up by the one before.
  EXPECT_EQ(log.Count("in STATUS_PURCHASE..."), std::ssize(replies));
}

TEST_F(BackEndClient, APackIsGrantedOnlyByTheReplyToItsOwnRegistration) {
  // At any moment of the start-up chain, a reply in the mailbox included.
  game.Launch();
  game.RunUntilScene("main");
  // Tries to buy at every step of the start-up. Each attempt must fail with one error and leave
  // nothing behind. The loop ends early when the reply to the last start-up request has arrived
  // but has not been handled yet, because a purchase is accepted from that point on.
  for (game.Step(); !Code().init; game.Step()) {
    if (Code().status == QuilmerCode::STATUS_PURCHASE_ITEMS && Facade().finish) break;
    EXPECT_FALSE(Code().QuilmerPurchase(DataCode::PRODUCT_TICKET260, "early"));
    ASSERT_EQ(log.TakeErrors().size(), 1u);
    ASSERT_NE(Code().status, QuilmerCode::STATUS_PURCHASE);
    ASSERT_FALSE(Code().UnfinishedPurchase()) << "a purchase refused here is not kept";
  }

  EXPECT_TRUE(Code().QuilmerPurchase(DataCode::PRODUCT_TICKET10, "first"));
  // Refused because the first is still open. Its 260 tickets must not show up in any count below.
  EXPECT_FALSE(Code().QuilmerPurchase(DataCode::PRODUCT_TICKET260, "second"));
  EXPECT_EQ(log.Count("an earlier purchase is unfinished"), 1);
  ASSERT_TRUE(game.RunUntil([this] { return Facade().finish; }));
  // The reply to the first purchase has arrived but is still unhandled. Accepting the third has to
  // deal with it first, which is why 10 tickets are there at once and 30 after the third reply.
  EXPECT_TRUE(Code().QuilmerPurchase(DataCode::PRODUCT_TICKET20, "third"));
  EXPECT_EQ(Tickets(), 10);
  Settle();
  EXPECT_EQ(Tickets(), 30);
  EXPECT_TRUE(Code().init);
}

TEST_F(BackEndClient, NoSecretReachesTheLogOrThePreferencesInTheClear) {
  ScriptedBackEnd server(game);
  Boot();
  Purchase("PURCHASETOKEN");
  // The closing quotation mark is missing, so the reply can't be parsed, and a log that quoted
  // such a reply whole would give the token away.
  server.Answer({R"({"client_token": "CLIENTTOKEN)"});
  Purchase("PURCHASETOKEN");
  game.Quit();
  // Shows that replies are logged at all; without it the search below could succeed just because
  // nothing was written.
  EXPECT_EQ(log.Count("### quilmer:response:(OnUserRegister)"), 1);
  for (const auto& file : std::filesystem::directory_iterator(game.options.data_dir)) {
    const std::string content = ReadFile(file.path());
    for (const char* secret : {"APPKEY", "APPSECRET", "APPTOKEN", "CLIENTTOKEN", "PURCHASETOKEN"}) {
      EXPECT_EQ(content.find(secret), content.npos) << secret << " is in " << file.path();
    }
  }
}

TEST_F(BackEndClient, ATokenFoundInTheClearIsUsedAndProtected) {
  ScriptedBackEnd server(game);
  Boot(PreparedSave().With(kTokenKey, "OLD"));
  // The second request of the start is the look-up, so the token from the save was used and no new
  // user was registered.
  EXPECT_THAT(server.TakeRequests().at(1), testing::EndsWith("client_token=OLD"));
  // The stored value has been rewritten and no longer contains the token, yet loading it gives the
  // token back.
  EXPECT_THAT(game.Prefs().GetString(kTokenKey), Not(HasSubstr("OLD")));
  EXPECT_EQ(QuilmerStoreService::LoadClientToken(game.GetWorld(), ""), "OLD");
}

TEST_F(BackEndClient, TheLocalBackEndAnswersAPurchaseAgainAsAtFirstAndItIsGrantedOnce) {
  Boot();
  const std::string user = User().UserId();
  Purchase("T");
  Reboot();
  EXPECT_EQ(User().UserId(), user);
  // The back-end answers with success again, so there is no failure, and it is the game that
  // recognises the purchase and grants nothing more.
  Purchase("T");
  EXPECT_THAT(failures, IsEmpty());
  EXPECT_EQ(log.Count("that purchase was granted before"), 1);
  EXPECT_EQ(Tickets(), 10);
  Code().QuilmerPurchase(DataCode::PRODUCT_TICKET20, "T");  // the token of another's purchase
  Settle();
  EXPECT_THAT(failures, ElementsAre(3));
  EXPECT_EQ(Tickets(), 10);
  // A refusal ends the purchase, so it is not kept for another try.
  EXPECT_FALSE(Code().UnfinishedPurchase());
}

TEST_F(BackEndClient, TheLocalBackEndChecksEveryCredential) {
  Boot();
  AppInfoResponseData app;
  Facade().ObservableOnAppInfo.connect([&](const auto& heard) { app = heard; });
  Code().QuilmerAppInfo();
  Settle();
  // Posts the fields as they are, below the facade's own checks, so that the back-end is the one
  // to judge them. Gives the first error code and empties the list for the next call, or 0 when
  // nothing failed.
  const auto post = [&](const std::string& path, const Json& fields) {
    Facade()._requestDataManager->TryRequest(
        game.GetWorld().Service<AppConfig>().hosts.backend + path, fields, message,
        Api::MissionHistory);
    Settle();
    return failures.empty() ? 0 : std::exchange(failures, {}).front();
  };
  const std::string key = game.GetWorld().Service<AppConfig>().Key("backend_app_key");
  EXPECT_EQ(post("/api/app/info", {{"app_key", key}, {"app_secret", "guess"}}), 11);

  // Every field of this purchase is valid. The loop spoils one at a time, so each code belongs to
  // that field, and the unspoilt purchase at the end must pass.
  const Json purchase{{"app_id", app.AppId},
                      {"app_token", app.AppToken},
                      {"client_token", QuilmerStoreService::LoadClientToken(game.GetWorld(), "")},
                      {"purchase_item_id", 1},
                      {"purchase_token", "T"}};
  for (const auto& [field, code] :
       {std::pair("app_id", 11), {"app_token", 11}, {"client_token", 2}, {"purchase_item_id", 1}}) {
    Json wrong = purchase;
    wrong[field] = "99";
    EXPECT_EQ(post("/api/purchase/android", wrong), code) << field;
  }
  EXPECT_EQ(post("/api/purchase/android", purchase), 0);
}

TEST_F(BackEndClient, TheLocalBackEndServesOnlyTheGameThatStartedIt) {
  const std::string file = game.options.data_dir + "/backend.sqlite";
  // Adds the write-ahead log to the size of the database, since SQLite may put new rows there and
  // leave the main file as it was.
  const auto written = [&] {
    std::uintmax_t bytes = 0;
    for (const std::string& name : {file, file + "-wal"}) {
      if (std::filesystem::exists(name)) bytes += std::filesystem::file_size(name);
    }
    return bytes;
  };
  const AppConfig& shipped = game.options.settings.config;
  const auto outsider = [this] {
    return Outsider(game.GetWorld().Service<AppConfig>().hosts.backend);
  };
  game.Launch();  // the hosts are up, and the game's client has not asked them yet
  EXPECT_EQ(outsider().Register(shipped), std::pair(11, 11));
  // The refused calls did not even cause the database to be created.
  EXPECT_FALSE(std::filesystem::exists(file));
  game.Quit();

  Boot();
  EXPECT_TRUE(Code().init);
  Purchase("T");
  EXPECT_EQ(Tickets(), 10);
  const std::uintmax_t kept = written();
  // The shipped keys are refused although the game itself has just bought with success, so the
  // running game must hold a different secret. The size then shows that the refusals wrote
  // nothing.
  EXPECT_EQ(outsider().Register(shipped), std::pair(11, 11));
  EXPECT_EQ(written(), kept);

  // Read before quitting, while there is still a world to ask.
  const std::string secret = game.GetWorld().Service<AppConfig>().Key("backend_app_secret");
  game.Quit();
  for (const auto& made : std::filesystem::directory_iterator(game.options.data_dir)) {
    EXPECT_EQ(ReadFile(made.path()).find(secret), std::string::npos) << made.path();
  }
}

TEST_F(BackEndClient, TheStoreSellsAPackOnceForEachConfirmation) {
  Boot();
  for (const CatalogItem& item : Catalog()) {
    // The catalogue's fields point to members of the main scene, so this checks the texts that are
    // on the screen. A title that still reads "title" was not filled in.
    EXPECT_THAT(game.Main().*item.price_text, testing::StartsWith("$")) << item.key;
    EXPECT_NE(game.Main().*item.title_text, "title") << item.key;
  }
  Offer(DataCode::PRODUCT_TICKET20);
  EXPECT_THAT(Message(), HasSubstr("costs nothing"));
  Press("btn_cancel");
  EXPECT_EQ(Tickets(), 0);

  for (const int tickets : {20, 40}) {
    Offer(DataCode::PRODUCT_TICKET20);
    // The position is taken once, before the first tap, so that the second tap hits the same spot
    // even if the button has gone by then.
    const Vec2 buy = game.Get<UiRect>("StoreDialog/Window/base/btn_buy").ScreenCenter();
    game.Tap(buy);
    game.Tap(buy);
    Settle();
    EXPECT_THAT(Message(), HasSubstr("Thank you"));
    Press("btn_ok");
    // The total is read after a restart, so the tickets must have been saved, and the start must
    // not grant the pack again.
    Reboot();
    EXPECT_EQ(Tickets(), tickets);
  }
}

TEST_F(BackEndClient, AnAnswerAfterTheWaitThenARestartGrantsThePackOnce) {
  ScriptedBackEnd server(game);
  Boot();
  BuyFromASilentBackEnd(server);
  Press("btn_ok");
  // The presses have already used about a third of a second, so this stops at about 29.3 seconds
  // and the next step passes 30. The wait therefore ends between the two.
  game.RunFor(29s);
  EXPECT_THAT(failures, IsEmpty());
  game.RunFor(1s);
  EXPECT_THAT(failures, ElementsAre(-1));
  EXPECT_THAT(Message(), HasSubstr("being completed"));
  EXPECT_EQ(Tickets(), 0);
  Unstall(server);  // it answers the request that the game gave up on
  // The first restart sends the kept purchase again and grants it. The second shows that nothing
  // is left to send.
  Reboot();
  Reboot();
  // The back-end saw the same token more than once and still has one purchase.
  EXPECT_EQ(server.Purchases(), 1);
  EXPECT_EQ(PacksGranted(), 1);
}

TEST_F(BackEndClient, AQuitWhileTheAnswerIsOnItsWayGrantsThePackOnceAtTheNextStart) {
  ScriptedBackEnd server(game);
  // The second round repeats the first with the process killed, so nothing that would be saved on
  // an orderly exit can be relied on. The counts run on from one round to the next.
  for (const bool crash : {false, true}) {
    Boot();
    BuyFromASilentBackEnd(server);
    game.RunFor(1s);
    crash ? game.Kill() : game.Quit();
    Unstall(server);
    Boot();
    // Compared with what was charged, so a lost pack fails here just as a doubled one does.
    EXPECT_EQ(PacksGranted(), server.Purchases()) << crash;
    Reboot();
    EXPECT_EQ(PacksGranted(), server.Purchases()) << crash;
    game.Quit();
  }
  EXPECT_EQ(server.Purchases(), 2);
}

TEST_F(BackEndClient, TryingAgainAfterATimeOutIsNeverChargedTwice) {
  ScriptedBackEnd server(game);
  Boot();
  BuyFromASilentBackEnd(server);
  game.RunFor(31s);
  Press("btn_ok");
  for (const char* pack : {DataCode::PRODUCT_TICKET10, DataCode::PRODUCT_TICKET20}) {
    Offer(pack);  // the store sells nothing, and sends the unfinished purchase again
    EXPECT_FALSE(game.Get("StoreDialog/Window/base/btn_buy").Active());
    game.RunFor(31s);
    // Even when the larger pack is chosen, the dialog speaks of the unfinished one.
    EXPECT_THAT(Message(), HasSubstr("10 Tickets"));
    EXPECT_THAT(Message(), HasSubstr("being completed"));
    Press("btn_ok");
  }
  // One time-out for the first purchase and one for each of the two tries.
  EXPECT_THAT(failures, ElementsAre(-1, -1, -1));
  Unstall(server);
  // Choosing another pack still completes the old one, with its own ten tickets, and charges
  // nothing new.
  Offer(DataCode::PRODUCT_TICKET20);
  EXPECT_THAT(Message(), HasSubstr("10 Tickets"));
  EXPECT_THAT(Message(), HasSubstr("Thank you"));
  EXPECT_EQ(server.Purchases(), 1);
  EXPECT_EQ(PacksGranted(), 1);

  Press("btn_ok");
  // With nothing left unfinished, the store sells again and the purchase gets a token of its own.
  Offer(DataCode::PRODUCT_TICKET10);
  Press("btn_buy");
  EXPECT_THAT(Message(), HasSubstr("Thank you"));
  EXPECT_EQ(server.Purchases(), 2);
  EXPECT_EQ(PacksGranted(), 2);
}

TEST_F(BackEndClient, OnlyARefusalOfThePurchaseItselfEndsItWithoutThePack) {
  ScriptedBackEnd server(game);
  Boot();
  // The second reply has a successful body under a failed HTTP status, and the status wins. The
  // flag says whether the purchase is still kept afterwards.
  const std::tuple<LocalServer::Reply, const char*, bool> answers[] = {
      {{R"({"error_code": 4})"}, "being completed", true},
      {{Success(kRecord), 503}, "being completed", true},
      {{R"({"error_code": 1})"}, "did not go through", false}};
  for (const auto& [reply, message, kept] : answers) {
    server.Answer(reply);
    const bool unfinished = Code().UnfinishedPurchase().has_value();
    Offer(DataCode::PRODUCT_TICKET10);
    // When a purchase is left over from the round before, opening the store sends it again, so
    // there is nothing to confirm.
    if (!unfinished) Press("btn_buy");
    EXPECT_THAT(Message(), HasSubstr(message)) << reply.body;
    EXPECT_EQ(Code().UnfinishedPurchase().has_value(), kept) << reply.body;
    Press("btn_ok");
  }
  // All three rounds carried the same token.
  EXPECT_EQ(server.Purchases(), 1);
  EXPECT_EQ(Tickets(), 0);
}

TEST_F(BackEndClient, ADamagedFileOfTheLocalBackEndIsMovedAsideAndANewOneBegun) {
  const std::string file = game.options.data_dir + "/backend.sqlite";
  // Plain text of 4096 bytes, which SQLite can't read as a database. The last check finds it
  // unchanged under the new name.
  const std::string damaged(4096, 'x');
  std::ofstream(file) << damaged;
  Boot();
  EXPECT_TRUE(Code().init);
  Purchase("T");
  EXPECT_EQ(Tickets(), 10);
  EXPECT_EQ(log.Count("backend.sqlite is damaged"), 1);
  EXPECT_EQ(ReadFile(file + ".damaged-1"), damaged);
}

TEST_F(BackEndClient, APlayerWhomTheBackEndForgotIsRegisteredAgainAndGetsWhatHeWasCharged) {
  const std::string file = game.options.data_dir + "/backend.sqlite";
  Boot();
  game.Quit();
  // The back-end loses its users while the game keeps its client token, so the look-up at the next
  // start is for an unknown player.
  std::filesystem::remove(file);
  Boot();
  Offer(DataCode::PRODUCT_TICKET10);
  Press("btn_buy");
  EXPECT_THAT(Message(), HasSubstr("Thank you"));
  Press("btn_ok");

  // Records a purchase as charged without sending it, as if the game had ended right after the
  // payment. The start below then has to register the player and send this purchase in one go: 10
  // + 20 = 30 tickets.
  PurchaseLedger(game.Main()).Charge({DataCode::PRODUCT_TICKET20, "T"});
  game.Quit();
  std::ofstream(file) << std::string(4096, 'x');
  Boot();
  EXPECT_EQ(Tickets(), 30) << "at the first start after the back-end forgot him";
  Reboot();
  EXPECT_EQ(Tickets(), 30) << "and not again";
  EXPECT_FALSE(Code().UnfinishedPurchase());
  // Once after the file was removed and once after it was damaged.
  EXPECT_EQ(log.Count("registered anew"), 2);
}

TEST_F(BackEndClient, OnlyTheBackEndsWordThatItDoesNotKnowThePlayerRegistersHimAgain) {
  ScriptedBackEnd server(game);
  Boot();
  const std::pair<LocalServer::Reply, bool> answers[] = {{{Success(kRecord), 503}, false},
                                                         {{"<html>"}, false},
                                                         {{R"({"error_code": 11})"}, false},
                                                         {{R"({"error_code": 2})"}, true}};
  for (const auto& [reply, registers] : answers) {
    server.TakeRequests();
    server.Answer(reply);
    Code().QuilmerUserInfo();
    Settle();
    // The look-up alone is one request; a second one is the registration that code 2 sets off.
    EXPECT_EQ(server.TakeRequests().size(), registers ? 2u : 1u) << reply.body;
    // The token holds in the last case too: the registration gets the same scripted refusal, and a
    // failed registration must not cost the player the token he has.
    EXPECT_EQ(QuilmerStoreService::LoadClientToken(game.GetWorld(), ""), "CLIENTTOKEN");
  }
}

TEST_F(BackEndClient, AKeptPurchaseOfAPackThatIsNotSoldIsDroppedAndTheStoreSellsAgain) {
  // The save holds an unfinished purchase of a pack that the catalogue does not have. Kept for
  // ever, it would stop every later sale.
  Boot(PreparedSave()
           .With("data_purchase_unfinished_pack", "com.example.another_build")
           .With("data_purchase_unfinished_token", "T"));
  Offer(DataCode::PRODUCT_TICKET10);
  Press("btn_buy");
  EXPECT_THAT(Message(), HasSubstr("Thank you"));
  Reboot();
  EXPECT_EQ(Tickets(), 10);
  // Reported once over two starts, so the first start really removed it.
  EXPECT_EQ(log.Count("no such pack is sold"), 1);
}

TEST_F(BackEndClient, ABrokenBackEndClosesTheStoreButNotTheGame) {
  // A sound file whose table of users is another program's view, which takes no write.
  Database(game.options.data_dir + "/backend.sqlite")
      .Run("CREATE VIEW users AS SELECT 1 AS id, '' AS token_digest");
  // The temporary database object was destroyed at the end of its statement, before the game opens
  // the same file.
  Boot();
  EXPECT_FALSE(Code().init);
  Offer(DataCode::PRODUCT_TICKET10);
  Press("btn_buy");
  EXPECT_THAT(Message(), HasSubstr("can't be reached"));
  EXPECT_EQ(Tickets(), 0);
}

}  // namespace

}  // namespace tide
