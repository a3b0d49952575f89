#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "platform/app_config.h"
#include "platform/desktop/database.h"
#include "stand_ins/hosts/local_server.h"

namespace tide {

// The maker's back-end, for the five requests that the game makes. It keeps users and purchases in
// a file of its own, and of their tokens only a digest. It has no coins to give. It serves only
// the game that started it: its port is open to every user of the machine, and the keys of the
// settings ship with the game.
class BackEnd {
 public:
  // It knows the application by a key and a secret made for this run and held in memory alone.
  // Throws, naming it, when the file is there but is no regular file.
  explicit BackEnd(std::string file);

  // Gives the game's own client the key and the secret of this run, in place of the settings'.
  void Admit(AppConfig& config) const;

  // It must outlive the server.
  void ServeOn(LocalServer& server);

 private:
  using Fields = std::map<std::string, std::string>;
  // Gives the reply's data, or throws the failure code.
  using Operation = nlohmann::ordered_json (BackEnd::*)(const Fields&);

  LocalServer::Reply Answer(Operation operation, const Fields& fields);

  nlohmann::ordered_json AppInfo(const Fields& fields);
  nlohmann::ordered_json RegisterUser(const Fields& fields);
  nlohmann::ordered_json UserInfo(const Fields& fields);
  nlohmann::ordered_json PurchaseItems(const Fields& fields);
  nlohmann::ordered_json Purchase(const Fields& fields);

  void CheckApp(const Fields& fields) const;
  std::int64_t UserOf(const std::string& client_token);
  // Opened on first use, so that a file that cannot be written fails requests and not the start
  // of the game. A damaged one is moved aside, and a new one begun.
  Database& Records();
  void Open();

  std::string file_;
  // All three are new in every run.
  std::string app_key_;
  std::string app_secret_;
  std::string app_token_;
  std::optional<Database> records_;
};

}  // namespace tide
