/*
 * Holds the user's id and the two coin counts, and signals when the coins are set. The coin
 * setters all go through SetCoin.
 */
#pragma once

#include <sigc++/signal.h>

#include <string>

namespace tide::Quilmer {

// What the back-end last said of the user.
class QuilmerUserData {
 public:
  sigc::signal<void()> ObservableOnChangeCoin;

  const std::string& UserId() const { return _userId; }
  int PaidCoin() const { return _paidCoin; }
  int FreeCoin() const { return _freeCoin; }

  void SetUserId(std::string id) { _userId = std::move(id); }
  // Both counts are stored before the signal, so listeners never see half an update. It is emitted
  // even when neither count has changed.
  void SetCoin(int paidCoin, int freeCoin) {
    _paidCoin = paidCoin;
    _freeCoin = freeCoin;
    ObservableOnChangeCoin.emit();
  }
  void SetPaidCoin(int coin) { SetCoin(coin, _freeCoin); }
  void SetFreeCoin(int coin) { SetCoin(_paidCoin, coin); }
  // Keeps the user id.
  void Clear() { SetCoin(0, 0); }

 private:
  std::string _userId;
  int _paidCoin = 0;
  int _freeCoin = 0;
};

}  // namespace tide::Quilmer
