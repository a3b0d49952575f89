/*
 * Holds the app id, app token and client token, and announces each change on that value's own
 * signal. The setters share one helper, and an empty string stands for a credential that is not
 * held.
 */
#pragma once

#include <sigc++/signal.h>

#include <string>
#include <utility>

namespace tide::Quilmer {

// The credentials that the client holds between requests.
class QuilmerAccessInfo {
 public:
  using ChangeStream = sigc::signal<void(const std::string&)>;
  ChangeStream ObservableOnChangeAppId;
  ChangeStream ObservableOnChangeAppToken;
  ChangeStream ObservableOnChangeClientToken;

  const std::string& AppId() const { return _appId; }
  const std::string& AppToken() const { return _appToken; }
  const std::string& ClientToken() const { return _clientToken; }
  bool HasAppToken() const { return !_appToken.empty(); }
  bool HasClientToken() const { return !_clientToken.empty(); }

  void SetAppId(const std::string& id) { Set(_appId, id, ObservableOnChangeAppId); }
  void SetAppToken(const std::string& token) { Set(_appToken, token, ObservableOnChangeAppToken); }
  void SetClientToken(const std::string& token) {
    Set(_clientToken, token, ObservableOnChangeClientToken);
  }
  // Leaves the client token alone. The id goes first, so its listeners still see the old app
  // token.
  void ClearApp() {
    SetAppId("");
    SetAppToken("");
  }

 private:
  static void Set(std::string& held, const std::string& value, ChangeStream& changed) {
    // The new value is in place before the signal, so a listener may read it back through the
    // getter. Setting an equal value emits nothing.
    if (std::exchange(held, value) != value) changed.emit(value);
  }

  std::string _appId;
  std::string _appToken;
  std::string _clientToken;
};

}  // namespace tide::Quilmer
