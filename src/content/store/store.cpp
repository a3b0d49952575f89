/*
 * Runs the dialog through which a pack is bought in the test store. Offer shows the confirm page,
 * Buy hands the purchase to the back-end, and AwaitRegistration waits for the answer and shows the
 * outcome. A purchase left unfinished takes precedence over a new one, both when a pack is offered
 * and when it is bought. The pages share the current item and token, so these are set before a
 * page is shown.
 */
#include "content/store/store.h"

#include <fmt/core.h>

#include <random>

#include "content/ui/dialog.h"
#include "content/ui/texts.h"
#include "engine/scene/world.h"
#include "game/_Quilmer/Scripts/Manager/quilmer_api_manager.h"
#include "game/boot_data/main_code.h"
#include "game/boot_data/sound_code.h"
#include "game/services/quilmer_code.h"

namespace tide {
namespace {

// Over the game's windows, and under the ads.
constexpr int kDialogOrder = 800;
constexpr int kActSound = 0;
constexpr int kCloseSound = 1;

// Not from the world's numbers, which repeat with their seed.
std::string FreshPurchaseToken() {
  std::random_device random;
  // Four 32-bit draws, each padded to 8 digits, so 32 hex digits follow the prefix.
  return fmt::format("test-{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

const CatalogItem& ItemOf(std::string_view pack_key) {
  const auto item = std::ranges::find(Catalog(), pack_key, &CatalogItem::key);
  // Covers the packs of unfinished purchases as well as those offered.
  if (item == Catalog().end()) throw std::logic_error(fmt::format("no pack {}", pack_key));
  return *item;
}

}  // namespace

void StartPurchase(World& world, std::string_view pack_key) {
  Ref(world.Find<TestStore>(TestStore::kObjectName))->Offer(pack_key);
}

TestStore::TestStore(MainCode& main) : main_(main) {}

void TestStore::Offer(std::string_view pack_key) {
  const CatalogItem& item = ItemOf(pack_key);
  main_->soundCode->PlaySE(kActSound, /*count_use=*/false);
  // `item_` is left alone, so the page still speaks of the pack being waited for, and no second
  // wait is started.
  if (waiting_) return Show(Page::kWaiting);
  if (CompleteUnfinished()) return;
  item_ = &item;
  Show(Page::kConfirm);
}

void TestStore::OnCreate() {
  PackTexts& texts = *main_;
  for (const CatalogItem& item : Catalog()) {
    // The padding keeps the cents at two digits: 1299 gives $12.99, and 5 cents over would give
    // .05.
    texts.*item.price_text = fmt::format("${}.{:02}", item.cents / 100, item.cents % 100);
    texts.*item.title_text = Translate(item.name, LanguageOf(GetWorld()));
  }
}

void TestStore::Buy() {
  main_->soundCode->PlaySE(kActSound, /*count_use=*/false);
  // Asked again, since the confirm page may have stood open for a while after Offer looked.
  if (CompleteUnfinished()) return;
  QuilmerCode& back_end = *main_->quilmerCode;
  // Kept in `token_`, since AwaitRegistration later asks by it whether this very purchase was
  // granted.
  token_ = FreshPurchaseToken();
  if (!back_end.init || !back_end.QuilmerPurchase(item_->key, token_)) {
    return Show(Page::kUnavailable);
  }
  Start(AwaitRegistration());
}

// Returns whether there was such a purchase. If so, `item_` and `token_` now describe it, even
// when another pack was asked for.
bool TestStore::CompleteUnfinished() {
  QuilmerCode& back_end = *main_->quilmerCode;
  const std::optional<PurchaseLedger::Purchase> unfinished = back_end.UnfinishedPurchase();
  if (!unfinished) return false;
  item_ = &ItemOf(unfinished->pack);
  token_ = unfinished->token;
  if (back_end.RegisterUnfinishedPurchase()) {
    Start(AwaitRegistration());
  } else {
    Show(Page::kCompleting);
  }
  return true;
}

Sequence TestStore::AwaitRegistration() {
  // Stays set across the frames of waiting, which makes Offer show the waiting page instead of
  // starting over.
  waiting_ = true;
  Show(Page::kWaiting);
  QuilmerCode& back_end = *main_->quilmerCode;
  while (!back_end.quilmerApiManager->_requestDataManager->CanRequest()) co_await NextFrame();
  co_await NextFrame();  // in which an accepted purchase is granted
  waiting_ = false;
  if (back_end.PurchaseGranted(token_)) {
    Show(Page::kBought);
  } else {
    // Not granted, but still on the back-end's books, means that it can be completed later;
    // otherwise it has failed.
    Show(back_end.UnfinishedPurchase() ? Page::kCompleting : Page::kFailed);
  }
}

void TestStore::Show(Page page) {
  // In the order of the pages.
  constexpr const char* kMessages[] = {"store.confirm", "store.waiting",     "store.bought",
                                       "store.failed",  "store.unavailable", "store.completing"};
  // Built when first needed and again after Close, so the outcome of a wait appears even if the
  // player put the dialog away.
  if (!dialog_)
    dialog_ = GetWorld().Instantiate([this](Object& root) { BuildStoreDialog(root); }, &Owner());
  const bool trouble = page == Page::kFailed || page == Page::kUnavailable;
  const PackTexts& texts = *main_;
  Object& card = dialog_->Child("Window/base");
  card.Get<Image>("icon").sprite = Sprite::Icon(trouble ? "wifi_off" : item_->icon);
  // The format comes from the translations at run time, and named arguments let each language
  // place the title and price where it needs them.
  card.Get<Text>("message").SetText(fmt::format(
      fmt::runtime(Translate(kMessages[static_cast<int>(page)], LanguageOf(GetWorld()))),
      fmt::arg("title", texts.*item_->title_text), fmt::arg("price", texts.*item_->price_text)));
  card.Child("btn_buy").SetActive(page == Page::kConfirm);
  card.Child("btn_cancel").SetActive(page == Page::kConfirm);
  // It can be put away while it waits, too: a slow back-end must not hold up the game.
  card.Child("btn_ok").SetActive(page != Page::kConfirm);
}

void TestStore::BuildStoreDialog(Object& root) {
  root.SetName("StoreDialog");
  Object& card = BuildDialog(root, kDialogOrder, "store.title", "shop");
  AddButton(card, "btn_cancel", DialogButtonPlace(DialogSlot::kLeft), Tone::kClose, "store.cancel")
      .clicked.connect(sigc::mem_fun(*this, &TestStore::Close));
  AddButton(card, "btn_buy", DialogButtonPlace(DialogSlot::kRight), Tone::kTake, "store.buy")
      .clicked.connect(sigc::mem_fun(*this, &TestStore::Buy));
  AddButton(card, "btn_ok", DialogButtonPlace(DialogSlot::kMiddle), Tone::kPlain, "store.ok")
      .clicked.connect(sigc::mem_fun(*this, &TestStore::Close));
}

void TestStore::Close() {
  main_->soundCode->PlaySE(kCloseSound, /*count_use=*/false);
  // Clears the pointer along with destroying the dialog, so the next Show builds a new one. A wait
  // in progress goes on.
  std::exchange(dialog_, nullptr)->Destroy();
}

}  // namespace tide
