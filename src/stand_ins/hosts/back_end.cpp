#include "stand_ins/hosts/back_end.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include "content/store/catalog.h"
#include "content/ui/texts.h"
#include "engine/core/log.h"
#include "game/_Quilmer/Scripts/Constants/quilmer_error_codes.h"
#include "game/_Quilmer/Scripts/Constants/response_data_key.h"
#include "game/_Quilmer/Scripts/Service/quilmer_api_endpoint_service.h"

namespace tide {
namespace {

using Quilmer::Json;
using Api = Quilmer::kQuilmerApiType;
using Key = Quilmer::ResponseDataKey;
// The codes of a purchase serve for the other requests too.
using Failure = Quilmer::kQuilmerPurchaseErrorCode;
using Bytes = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

constexpr const char* kAppId = "1";

std::string Hex(const Bytes& bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string NewToken() {
  Bytes bytes;
  if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no random numbers");
  return Hex(bytes);
}

std::string Digest(const std::string& token) {
  Bytes bytes;
  SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), bytes.data());
  return Hex(bytes);
}

std::string Required(const std::map<std::string, std::string>& fields, const char* name) {
  const auto field = fields.find(name);
  if (field == fields.end() || field->second.empty())
    throw Failure::AuthenticationOrParameterMissing;
  return field->second;
}

Json NoCoins() {
  return {{Key::PaidCoin, 0},
          {Key::FreeCoin, 0},
          {Key::PaidCoinExpirationDate, ""},
          {Key::ExpiredPaidCoin, 0}};
}

Json User(std::int64_t id, const std::string& client_token) {
  Json user{{Key::UserId, std::to_string(id)}, {Key::ClientToken, client_token}};
  user.update(NoCoins());
  return user;
}

}  // namespace

BackEnd::BackEnd(std::string file)
    : file_(std::move(file)),
      app_key_(NewToken()),
      app_secret_(NewToken()),
      app_token_(NewToken()) {
  Database::CheckFiles(file_);
}

void BackEnd::Admit(AppConfig& config) const {
  config.keys["backend_app_key"] = app_key_;
  config.keys["backend_app_secret"] = app_secret_;
}

void BackEnd::ServeOn(LocalServer& server) {
  const std::pair<Api, Operation> operations[] = {{Api::AppInfo, &BackEnd::AppInfo},
                                                  {Api::UserRegister, &BackEnd::RegisterUser},
                                                  {Api::UserInfo, &BackEnd::UserInfo},
                                                  {Api::PurchaseItems, &BackEnd::PurchaseItems},
                                                  {Api::PurchaseAndroid, &BackEnd::Purchase}};
  for (const auto& [api, operation] : operations) {
    server.Post(Quilmer::QuilmerApiEndpointService::GetPath(api),
                [this, operation = operation](const LocalServer::Request& request) {
                  return Answer(operation, request.fields);
                });
  }
}

LocalServer::Reply BackEnd::Answer(Operation operation, const Fields& fields) {
  Json reply{{Key::ErrorCode, Quilmer::kSuccess}};
  try {
    reply[Key::Data] = (this->*operation)(fields);
  } catch (const Failure& failure) {
    reply[Key::ErrorCode] = failure;
  } catch (const Database::Error& error) {
    LogWarning("local back-end, {}: {}", file_, error.what());
    records_.reset();
    reply[Key::ErrorCode] = Failure::DatabaseUpdateFailure;
  }
  return {reply.dump()};
}

Json BackEnd::AppInfo(const Fields& fields) {
  if (Required(fields, "app_key") != app_key_ || Required(fields, "app_secret") != app_secret_) {
    throw Failure::AuthenticationOrParameterMissing;
  }
  return {{Key::AppId, kAppId}, {Key::AppToken, app_token_}, {Key::Name, "Tide Mart"}};
}

Json BackEnd::RegisterUser(const Fields& fields) {
  CheckApp(fields);
  const std::string token = NewToken();
  Records().Run("INSERT INTO users(token_digest) VALUES(?)", {Digest(token)});
  return User(UserOf(token), token);
}

Json BackEnd::UserInfo(const Fields& fields) {
  CheckApp(fields);
  const std::string token = Required(fields, "client_token");
  return User(UserOf(token), token);
}

Json BackEnd::PurchaseItems(const Fields& fields) {
  CheckApp(fields);
  Json items = Json::array();
  for (const CatalogItem& item : Catalog()) {
    items.push_back({{Key::PurchaseItemId, item.id},
                     {Key::ProductId, item.key},
                     {Key::Name, Translate(item.name, "en")},
                     {Key::Description, ""},
                     {Key::PaidCoin, 0},
                     {Key::FreeCoin, 0},
                     {Key::Price, item.cents}});
  }
  return items;
}

Json BackEnd::Purchase(const Fields& fields) {
  CheckApp(fields);
  const std::int64_t user = UserOf(Required(fields, "client_token"));
  const std::int64_t item = ParseDecimal<int>(Required(fields, "purchase_item_id")).value_or(0);
  if (std::ranges::count(Catalog(), item, &CatalogItem::id) == 0)
    throw Failure::PurchaseItemNotFound;

  const std::string digest = Digest(Required(fields, "purchase_token"));
  std::optional<std::pair<std::int64_t, std::int64_t>> registered;
  Records().Run("SELECT user, item FROM purchases WHERE token_digest = ?", {digest}, [&](auto row) {
    registered.emplace(std::get<std::int64_t>(row[0]), std::get<std::int64_t>(row[1]));
  });
  // The same purchase again is answered as it was, so that a client that lost the answer can
  // finish; its token with another user or pack is someone else's.
  if (registered && *registered != std::pair(user, item))
    throw Failure::TransactionPreviouslyVerified;
  if (!registered) {
    Records().Run("INSERT INTO purchases(token_digest, user, item) VALUES(?, ?, ?)",
                  {digest, user, item});
  }
  return NoCoins();
}

void BackEnd::CheckApp(const Fields& fields) const {
  if (Required(fields, "app_id") != kAppId || Required(fields, "app_token") != app_token_) {
    throw Failure::AuthenticationOrParameterMissing;
  }
}

std::int64_t BackEnd::UserOf(const std::string& client_token) {
  std::optional<std::int64_t> user;
  Records().Run("SELECT id FROM users WHERE token_digest = ?", {Digest(client_token)},
                [&](auto row) { user = std::get<std::int64_t>(row[0]); });
  if (!user) throw Failure::UserAppMismatch;
  return *user;
}

Database& BackEnd::Records() {
  if (records_) return *records_;
  try {
    Open();
  } catch (const Database::Error& error) {
    if (!error.damaged) throw;
    records_.reset();
    Database::MoveAside(file_, error.what());
    Open();
  }
  return *records_;
}

void BackEnd::Open() {
  records_.emplace(file_);
  records_->Run("PRAGMA quick_check(1)", {}, [](auto row) {
    if (row[0] != Database::Value("ok")) throw Database::Error("it fails its check", true);
  });
  records_->Run("PRAGMA journal_mode=WAL");
  records_->Run("PRAGMA synchronous=NORMAL");
  records_->Run(
      "CREATE TABLE IF NOT EXISTS users(id INTEGER PRIMARY KEY, token_digest TEXT UNIQUE)");
  records_->Run("CREATE TABLE IF NOT EXISTS purchases(token_digest TEXT PRIMARY KEY, user, item)");
}

}  // namespace tide
