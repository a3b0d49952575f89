#pragma once

#include <string>
#include <string_view>

#include "content/store/catalog.h"
#include "engine/scene/object.h"

namespace tide {

class MainCode;

// What a pack's button calls, with one of DataCode's PRODUCT_ constants. The store does the rest,
// and the play scene is redrawn when the pack is granted.
void StartPurchase(World& world, std::string_view pack_key);

// The least store: it names and prices the packs, and sells them for nothing. Its "StoreDialog"
// asks with "btn_buy" and "btn_cancel", and reports with "btn_ok". As a real store refuses an item
// not yet consumed, it sells nothing while its last purchase is unfinished, and has that one
// registered again instead.
class TestStore : public Component {
 public:
  static constexpr const char* kObjectName = "Store";

  explicit TestStore(MainCode& main);

  void Offer(std::string_view pack_key);

 private:
  enum class Page { kConfirm, kWaiting, kBought, kFailed, kUnavailable, kCompleting };

  void OnCreate() override;

  void Buy();
  // True when it had an unfinished purchase to show.
  bool CompleteUnfinished();
  Sequence AwaitRegistration();
  void Show(Page page);
  void BuildStoreDialog(Object& root);
  void Close();

  Ref<MainCode> main_;
  const CatalogItem* item_ = nullptr;
  std::string token_;  // of the purchase that it waits for
  Ref<Object> dialog_;
  bool waiting_ = false;
};

}  // namespace tide
