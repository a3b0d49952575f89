/*
 * Builds the dialog that asks about tracking, and the settings row where the answer can be
 * changed. The shared builders make the looks, and the launcher's components, added to the same
 * trees, bring the behaviour. They are joined by hand: a component gets its objects and texts
 * through public fields, and a button's signal calls its handler. Children are found by name, so
 * the names here and in the builders must agree.
 */
#include "content/ui/consent.h"

#include "content/ui/dialog.h"
#include "content/ui/texts.h"
#include "game/_ZKLauncher/Basic/approve_tracking_button.h"
#include "game/_ZKLauncher/Basic/default_dialog.h"
#include "game/_ZKLauncher/Basic/dialog_link.h"
#include "game/_ZKLauncher/ConsentManagementPlatform/cmp_button.h"

namespace tide {
namespace {

using ZK::ZKL::ApproveTrackingButton;
using ZK::ZKL::DefaultDialog;

// Above the title's canvas at 0 and under the curtain's at 50, which can thus close over an open
// question.
constexpr int kDialogOrder = 10;

// Both answers look alike, so that neither is pushed on the player. The dialog has its own
// Japanese for them.
Text& AddAnswer(Object& card, std::string name, DialogSlot slot, std::string_view key,
                const sigc::slot<void()>& answer) {
  // A price button has one Text, where a captioned one has a Text per language, and the dialog
  // takes a single Text for each answer.
  Button& button = AddPriceButton(card, std::move(name), DialogButtonPlace(slot), Tone::kPlain);
  button.clicked.connect(answer);
  Text& label = button.Owner().Get<Text>("num");
  label.SetText(Translate(key, "en"));
  return label;
}

Text& AddDeveloperLinks(Object& card) {
  Object& well =
      AddImage(card, "links", At({0, 330}, {810, 200}, Anchor::kBottom), Plate(kWell, 36)).Owner();
  TextStyle style = Inked(50);
  style.bold = false;
  Text& links = AddText(well, "developer", Inset(10), "", style);
  links.Owner().Add<ZK::ZKL::DialogLink>();
  return links;
}

void AddTrackingToggle(Object& row) {
  // The component sits on the row and is given this child, so hiding the child leaves the
  // component's own object active.
  Object& whole = AddRect(row, "Tracking");
  AddIcon(whole, "icon", "shield", {50, 0}, 100, Anchor::kLeft);
  AddCaption(whole, "label", Inset(124, 0, 250, 0), "consent.tracking", Inked(50, Align::kStart));
  Object& toggle = AddRect(whole, "btn_tracking", At({-115, 0}, {230, 96}, Anchor::kRight));
  // Has to come first, as On and Off are looked up by name below.
  AddSwitchLooks(toggle);

  ApproveTrackingButton& code = row.Add<ApproveTrackingButton>();
  code._toggleObject = whole;
  code._btnOnObject = toggle.Child("On");
  code._btnOffObject = toggle.Child("Off");
  toggle.Add<Button>().clicked.connect(sigc::mem_fun(code, &ApproveTrackingButton::OnClick));
}

void AddConsentButton(Object& row) {
  Button& button = AddButton(row, "btn_consent", At({0, 0}, {620, 116}), Tone::kPlain,
                             "consent.choices", "shield");
  ZK::CMP::CmpButton& code = row.Add<ZK::CMP::CmpButton>();
  code._contentsObject = button.Owner();
  code._btn = button;
}

}  // namespace

void BuildConsentDialog(Object& root) {
  root.SetName("ConsentDialog");
  Object& card = BuildDialog(root, kDialogOrder, "consent.title", "shield");
  // BuildDialog makes the card 1000 high. The message stretches with it, and gives the added 220
  // to the links below.
  card.Get<UiRect>().size.y = 1220;
  card.Get<UiRect>().SetY(-300);  // under the game's name
  Object& message = card.Child("message");
  // The box starts 220 above the card's foot. Taking 220 off its height and raising its centre by
  // 110 keeps its top in place and lifts its foot to 440, just clear of the links, which span 230
  // to 430.
  message.Get<UiRect>().size.y -= 220;  // the links take the foot of its box
  message.Get<UiRect>().SetY(message.LocalPosition().y + 110);

  DefaultDialog& dialog = root.Add<DefaultDialog>();
  dialog._messageText = message.Get<Text>();
  message.Add<ZK::ZKL::DialogLink>();
  dialog._developerText = AddDeveloperLinks(card);
  dialog._disagreeText = AddAnswer(card, "btn_disagree", DialogSlot::kLeft, "consent.disagree",
                                   sigc::mem_fun(dialog, &DefaultDialog::OnDisagree));
  dialog._agreeText = AddAnswer(card, "btn_agree", DialogSlot::kRight, "consent.agree",
                                sigc::mem_fun(dialog, &DefaultDialog::OnAgree));
}

Object& AddPrivacyControls(Object& card, const Placement& placement) {
  // Built as a whole, so that the widgets are wired before they first look at the consent.
  return card.GetWorld().Instantiate(
      [&](Object& row) {
        row.SetName("Privacy");
        row.Add<UiRect>(placement).SetPosition(placement.position);
        AddTrackingToggle(row);
        AddConsentButton(row);
      },
      &card);
}

}  // namespace tide
