/*
 * Composes the looks of staff, customers and the shopkeeper as plain data: four colours and two
 * lists of modellers, one for the head and one for the body. Waders and Costume fill in what
 * outfits of their kind have in common; RoleOutfit and ShopkeeperSkins use them beside outfits
 * written out in full. Nothing is drawn or cached here: a call builds its result anew and hands it
 * over by value.
 */
#include "content/models/outfits.h"

#include "content/models/attire.h"

namespace tide {
namespace {

using namespace attire;
using P = Palette;

constexpr Color kFair = Rgb(0xFFD2A8);
constexpr Color kTan = Rgb(0xD9975F);
constexpr Color kDark = Rgb(0xA9693F);

constexpr Color kBlond = Rgb(0xF5C451);
constexpr Color kGinger = Rgb(0xE8A33D);
constexpr Color kAuburn = Rgb(0xC4582B);
constexpr Color kRaven = Rgb(0x3A3350);
constexpr Color kSilver = Rgb(0xE4E8F2);

constexpr Color kNavy = Rgb(0x39435E);
constexpr Color kDenim = Rgb(0x3F6FC4);

Outfit Waders(Color skin, Color shirt, Color waders, std::vector<Modeller> head) {
  // The one colour goes to both the trousers and the bib, so that they read as a single garment.
  // The shoes are navy whatever the waders' colour.
  return {skin, shirt, waders, kNavy, std::move(head), {Bib(waders)}};
}

Outfit Costume(Color color, Color fins, Color belly, std::vector<Modeller> head) {
  // The hood has to go in before the list is moved into the outfit below. It ends up behind the
  // caller's own parts.
  head.push_back(Hood(color));
  // Shirt and trousers share the body colour while the shoes take the fins', so the squid has pale
  // limbs and pink feet.
  return {kFair, color, color, fins, std::move(head), {Belly(belly), Tail(color, fins)}};
}

}  // namespace

Outfit RoleOutfit(Role role) {
  switch (role) {
    case Role::kWorker:
      return {kTan, P::kOrange, kNavy, P::kSun, {Hair(kRaven), BrimHat(P::kSand, P::kCoral)}};
    case Role::kStaff:
      return {kFair,        P::kTeal, kNavy, kWhite, {Hair(P::kBrown), PaperHat(P::kCoral)},
              {Bib(kWhite)}};
    case Role::kSeller:
      return {kFair,
              kWhite,
              kNavy,
              kWhite,
              {Hair(kAuburn), Pigtails(kAuburn), Cap(P::kCoral, kWhite)},
              {Bib(P::kCoral)}};
    case Role::kPacker:
      return Waders(kDark, kWhite, P::kLeaf, {Hair(kRaven), Cap(P::kLeaf, P::kSun)});
    case Role::kOfficer0:
      return {kFair,           kDenim, kNavy, P::kBrown, {Hair(P::kBrown), Glasses(P::kGlass)},
              {Tie(P::kCoral)}};
    case Role::kOfficer1:
      return {kTan, P::kPurple, kNavy, P::kInk, {Hair(kRaven), Bun(kRaven)}, {Tie(P::kSun)}};
    case Role::kDelivery:
      return {kTan,
              P::kSun,
              P::kCoral,
              kNavy,
              {Hair(P::kBrown), Cap(P::kSun, P::kCoral)},
              {Backpack(P::kCoral)}};
    case Role::kRichMan:
      // Leaves for the outfit after the switch. A value that matches no case ends up there too, so
      // every path returns an outfit.
      break;
  }
  return {kFair,
          P::kPurple,
          kNavy,
          P::kInk,
          {Hair(kSilver), TopHat(P::kSlate, P::kSun), Moustache(kWhite)},
          {Tie(P::kSun)}};
}

// Where an outfit has a skirt, its trousers repeat the skin colour so that the legs look bare: the
// second one has kTan for both. Change the two together.
std::vector<Outfit> CustomerOutfits() {
  return {
      {kFair, P::kBlue, kNavy, kWhite, {Hair(kBlond)}},
      {kTan, P::kPink, kTan, kWhite, {Hair(P::kBrown), LongHair(P::kBrown)}, {Skirt(P::kPink)}},
      {kDark, P::kMoney, kDenim, kWhite, {Hair(kRaven), Curls(kRaven)}},
      {kFair, P::kSun, kDenim, P::kCoral, {Hair(kAuburn), Pigtails(kAuburn)}},
      {kTan, P::kCoral, P::kSand, kWhite, {Hair(kRaven), Glasses(P::kSlate)}},
      {kFair, P::kPurple, kFair, P::kBrown, {Hair(kSilver), Bun(kSilver)}, {Skirt(P::kSlate)}},
      {kFair,
       P::kShallows,
       kNavy,
       P::kSun,
       {Hair(P::kBrown), Beanie(P::kCoral, kWhite)},
       {Backpack(P::kSun)}},
      {kDark, kWhite, kDark, P::kPink, {Hair(kRaven), Bun(P::kPink)}, {Skirt(P::kOrange)}},
      {kFair,
       P::kSun,
       kWhite,
       P::kSun,
       {Hair(kBlond), Crown(), Glasses(P::kPurple)},
       {Cape(P::kCoral)}},
  };
}

// Pairs names with outfits. The names are string literals, so the pointers stay good after the
// vector is gone. The last entry gives four colours only and so has no head or body parts.
std::vector<Skin> ShopkeeperSkins() {
  // Named because a costume has to match the fins in its head list: this one is used in four
  // places for the shark.
  constexpr Color kShark = Rgb(0x7C9CC4);
  constexpr Color kSquid = Rgb(0xFFD9E2);
  constexpr Color kCrocodile = Rgb(0x5DB84E);
  constexpr Color kSnout = Rgb(0x7BD068);
  return {
      {"Male_05", Waders(kFair, kWhite, P::kTeal, {Hair(P::kBrown), BrimHat(P::kBlue, P::kCoral)})},
      {"Male_Clownfish",
       Costume(P::kOrange, P::kOrange, kWhite,
               {HoodStripes(kWhite), HoodEyes(), DorsalFin(P::kOrange), SideFins(P::kOrange)})},
      {"Male_Shark",
       Costume(kShark, kShark, kWhite,
               {Teeth(), HoodSpots({0.14f, 0.14f}, P::kInk), DorsalFin(kShark), SideFins(kShark)})},
      {"Female_Waders", Waders(kFair, kWhite, P::kMoney,
                               {Hair(kGinger), Pigtails(kGinger), BrimHat(P::kSun, P::kCoral)})},
      {"Female_WadersPurple",
       Waders(kFair, P::kPink, P::kPurple,
              {Hair(kRaven), Pigtails(kRaven), BrimHat(P::kPurple, kWhite)})},
      {"Male_WadersBlue",
       Waders(kTan, P::kSun, P::kBlue, {Hair(kRaven), Beanie(P::kBlue, kDenim)})},
      {"Male_Goldfish",
       Costume(P::kCoral, P::kSun, P::kSun, {HoodEyes(), FanFin(P::kSun), SideFins(P::kSun)})},
      {"Male_Squid", Costume(kSquid, P::kPink, kWhite, {HoodEyes(), Mantle(kSquid, P::kPink)})},
      {"Male_Crocodile",
       Costume(kCrocodile, kSnout, P::kSand, {Teeth(), HoodEyes(), Snout(kSnout)})},
      {"Male_Orca", Costume(kNavy, kNavy, kWhite,
                            {HoodSpots({0.32f, 0.2f}, kWhite), DorsalFin(kNavy), SideFins(kNavy)})},
      // Stands in for the looks that are not offered.
      {"DummyBoy", {P::kSlate, P::kSlate, P::kSlate, P::kSlate}},
  };
}

}  // namespace tide
