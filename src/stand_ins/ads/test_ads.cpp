#include "stand_ins/ads/test_ads.h"

#include "content/ui/dialog.h"
#include "content/ui/idle_motion.h"
#include "content/ui/texts.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_mask.h"

namespace tide {
namespace {

using Motion = IdleMotion::Motion;

constexpr int kViewOrder = 900;
constexpr int kFullScreenOrder = 1000;

struct Product {
  std::string key;  // of its name in the texts; its slogan has "_slogan" added
  const char* icon;
  Color color;
};

Product ProductOf(int number) {
  const Product products[] = {{"test_ads.coffee", "coffee", Palette::kOrange},
                              {"test_ads.boots", "boots", Palette::kPurple},
                              {"test_ads.car", "car", Palette::kTeal}};
  return products[number % std::size(products)];
}

void MakeLayer(Object& root, std::string name, int order) {
  root.SetName(std::move(name));
  root.Add<Canvas>(order);
  root.GetWorld().KeepAcrossScenes(root);
}

void AddTestMark(Object& parent, const Placement& placement) {
  Object& mark = AddImage(parent, "mark", placement, Plate(Palette::kInk)).Owner();
  AddCaption(mark, "label", Inset(12, 0, 12, 0), "test_ads.mark",
             Outlined(placement.size.y * 0.58f, Palette::kSun));
}

// The button, and in it the product's colour. Gives the coloured panel, which cuts off its content.
Object& AddPanel(Object& root, const Placement& placement, const Sprite& face) {
  Object& ad = AddImage(root, "ad", placement, {}, kClear).Owner();
  ad.Add<Button>().sinks = false;
  Object& panel = AddImage(ad, "panel", Inset(), face).Owner();
  panel.Add<UiMask>();
  return panel;
}

void AddPicture(Object& panel, const Product& product, const Vec2& position, float size) {
  AddRays(panel, position, size * 2.3f, kWhite.WithAlpha(0.55f));
  AddIcon(panel, "picture", product.icon, position, size)
      .Owner()
      .Add<IdleMotion>(Motion{.period = 1.8f, .bob = {0, size / 40}, .sway = 5});
}

void AddStars(Object& panel) {
  const Vec3 stars[] = {{-390, 380, 110}, {400, 300, 80}, {-410, -120, 70}, {380, -190, 120}};
  for (const Vec3& star : stars) {
    AddIcon(panel, "star", "star", star, star.z)
        .Owner()
        .Add<IdleMotion>(Motion{.period = star.z / 50, .pulse = 0.14f, .sway = 10});
  }
}

void AddRewardBar(Object& root) {
  Object& bar =
      AddImage(root, "reward", At({0, 170}, {900, 190}, Anchor::kBottom), CardFace(kCream, 44))
          .Owner();
  AddIcon(bar, "icon", "trophy", {100, 6}, 130, Anchor::kLeft);
  AddGauge(bar, "gauge", At({70, -30}, {660, 48}), Tone::kTake);
  AddCaption(bar, "waiting", At({70, 40}, {660, 64}), "test_ads.waiting", Inked(42));
  AddCaption(bar, "earned", At({70, 40}, {660, 64}), "test_ads.earned", Inked(42));
}

}  // namespace

Object& ShowBannerAd(World& world, int number) {
  return world.Instantiate([product = ProductOf(number)](Object& root) {
    MakeLayer(root, "BannerAd", kViewOrder);
    const Placement strip = At({0, kBannerStrip / 2}, {1000, kBannerStrip - 24}, Anchor::kBottom);
    Object& panel = AddPanel(root, strip, OutlinedPlate(product.color, 28));
    AddIcon(panel, "picture", product.icon, {90, 0}, 112, Anchor::kLeft);
    AddCaption(panel, "name", Inset(170, 64, 200, 14), product.key,
               Outlined(48, kWhite, Align::kStart));
    AddCaption(panel, "slogan", Inset(170, 16, 30, 82), product.key + "_slogan",
               Outlined(32, kCream, Align::kStart));
    AddTestMark(panel, At({-100, -40}, {164, 44}, Anchor::kTopRight));
  });
}

Object& ShowRectangleAd(World& world, int number) {
  return world.Instantiate([product = ProductOf(number)](Object& root) {
    MakeLayer(root, "RectangleAd", kViewOrder);
    const Vec2 size = Vec2(300, 250) * kCanvasUnitsPerPoint;
    Object& panel = AddPanel(root, At({0, 0}, size), OutlinedPlate(product.color, 36));
    AddPicture(panel, product, {0, 60}, 240);
    AddCaption(panel, "name", At({0, -150}, {650, 84}), product.key, Outlined(62));
    AddCaption(panel, "slogan", At({0, -230}, {650, 56}), product.key + "_slogan",
               Outlined(36, kCream));
    AddTestMark(panel, At({-110, -48}, {170, 46}, Anchor::kTopRight));
  });
}

Object& ShowIconAd(World& world, const Placement& placement) {
  return world.Instantiate([&](Object& root) {
    MakeLayer(root, "IconAd", kViewOrder);
    Object& ad = AddImage(root, "ad", placement, Plate(Palette::kInk)).Owner();
    AddImage(ad, "ring", Inset(5), Plate(Palette::kSun)).fill = Fill::kRadial;
    AddImage(ad, "face", Inset(14), Plate(kCream));
    AddIcon(ad, "speaker", "sound", {0, 6}, placement.size.x * 0.5f)
        .Owner()
        .Add<IdleMotion>(Motion{.period = 0.6f, .pulse = 0.08f});
    AddTestMark(ad, At({0, 8}, {placement.size.x, 32}, Anchor::kBottom));
  });
}

void BuildFullScreenAd(Object& root, int number) {
  const Product product = ProductOf(number);
  MakeLayer(root, "FullScreenAd", kFullScreenOrder);
  Object& panel = AddPanel(root, Inset(), Plate(product.color, 0));
  AddPicture(panel, product, {0, 100}, 600);
  AddStars(panel);
  AddCaption(panel, "name", At({0, 590}, {960, 160}), product.key, Outlined(104));
  Object& ribbon = AddRibbon(panel, "ribbon", At({0, -400}, {860, 130}), Palette::kCoral);
  AddCaption(ribbon, "slogan", Inset(30, kButtonLip + 4, 30, 4), product.key + "_slogan",
             Outlined(50));
  AddCaption(panel, "note", At({0, -560}, {960, 60}), "test_ads.note", Outlined(34, kCream));
  AddTestMark(panel, At({170, -100}, {260, 76}, Anchor::kTopLeft));

  const Placement corner = At({-100, -100}, {116, 122}, Anchor::kTopRight);
  Object& countdown =
      AddImage(root, "countdown", corner, Plate(Palette::kInk.WithAlpha(0.6f), 38)).Owner();
  AddText(countdown, "num", Inset(), "", Outlined(60));
  AddCloseButton(root).Owner().Get<UiRect>().SetPosition(corner.position);
  AddRewardBar(root);
}

void ShowConsentFlow(World& world, const sigc::slot<void(bool)>& answered) {
  world.Instantiate([&](Object& root) {
    root.SetName("ConsentFlow");
    world.KeepAcrossScenes(root);
    Object& card = BuildDialog(root, kFullScreenOrder, "consent.choices", "eye");
    card.Get<Text>("message").SetText(Translate("consent.platform_message", LanguageOf(world)));
    for (const bool agree : {false, true}) {
      AddButton(card, agree ? "btn_agree" : "btn_disagree",
                DialogButtonPlace(agree ? DialogSlot::kRight : DialogSlot::kLeft), Tone::kPlain,
                agree ? "consent.agree" : "consent.disagree")
          .clicked.connect([&root, answered, agree] {
            root.Destroy();
            answered(agree);
          });
    }
  });
}

}  // namespace tide
