/*
 * Builds every kind of facility on an object that already stands in its place. A builder adds the
 * facility's component, usually lets AddUnlocking make the pad and the hidden body, and then adds
 * meshes, blocks, standing places, piles and signs, storing pointers in the component as it goes.
 * What hangs from the body appears only with it, while what hangs from the root does not depend on
 * it. Helpers that use objectBody therefore need it set first. Counter and drive-thru share
 * BuildSales, and the packing station shares their staffing.
 */
#include "content/shop_floor/facility_prefabs.h"

#include "content/models/effects.h"
#include "content/models/facilities.h"
#include "content/models/figures.h"
#include "content/models/modelling.h"
#include "content/shop_floor/facility_parts.h"
#include "content/shop_floor/signs.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "game/boot_data/data_code.h"

namespace tide {
namespace {

// A full pile of fifty stands in four columns, so that it hides nothing behind it.
constexpr Vec2 kPileColumnSpacing{1.0f, 0.75f};

// The base of a pile around `center`, with its three further columns.
Object& AddWidePile(Object& parent, const std::string& name, const Vec3& center) {
  // The base is itself the first column, so it is moved to a corner to keep the four centred.
  // Around (-2, 1.2, 0) it stands at x -2.5 and z -0.375, and the columns reach x -1.5 and z
  // 0.375.
  const Vec3 corner = center - Vec3(kPileColumnSpacing.x, 0, kPileColumnSpacing.y) / 2.0f;
  Object& base = parent.AddChild(name, corner);
  for (const Vec2 cell : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    base.AddChild(std::string(kPileColumn),
                  Vec3(cell.x, 0, cell.y) * Vec3(kPileColumnSpacing.x, 0, kPileColumnSpacing.y));
  }
  return base;
}

template <class Trigger, class Facility>
Object& AddStandingPlace(Facility& facility, const std::string& name, const Vec3& at,
                         std::string_view icon, const Color& fill) {
  // The trigger is 0.4 smaller than the marking in both directions, so one has to step properly
  // onto the marking before it reports. Both hang from the body, so objectBody must be set
  // already.
  AddArea<Trigger>(*facility.objectBody, name + "Trigger", at, kMarkingSize - 0.4f, facility);
  return AddFloorMarking(*facility.objectBody, name, at, icon, fill);
}

Object& AddFigure(Object& parent, Role role, const Vec3& at) {
  Object& figure = parent.AddChild("Human", at);
  figure.SetLocalRotation(Yaw(kFacingFront));
  BuildFigure(figure, role);
  return figure;
}

void AddBarriers(Object& parent, std::initializer_list<Vec3> places) {
  const MeshPtr mesh = BarrierMesh();
  for (const Vec3& at : places) AddPart(parent, "Barrier", mesh, at);
}

// What the counter, the drive-thru and the packing station share: the pile that is brought to
// them, its sign for running out, and the hired hand.
void AddStaffing(StaffedFacility& facility, Item item, const Vec3& pile, const Vec3& drop_off,
                 Role role, const Vec3& hand) {
  Object& root = facility.Owner();
  // The pile's base hangs from the root. The item decides which of the two offsets it fills, and
  // the other stays as it was: the packing station sets its lot offset itself.
  Object& base = AddWidePile(root, "PileOffset", pile);
  (item == Item::kLot ? facility.objectLotOffset : facility.objectStockOffset) = &base;
  AddStandingPlace<SupplyTriggerCode>(facility, "SupplyArea", drop_off,
                                      item == Item::kLot ? "box" : "goods_in", Palette::kBlue);
  // The hired staff's target is the middle of the supply area, so an agent that arrives there
  // stands inside the same trigger that the shopkeeper uses.
  AddTarget(root, "StaffAgentTarget", "Target_Put", drop_off);

  Object& flag =
      AddBubble(AddBillboard(*facility.objectBody, "Flag", pile), "wanted", {1.4f, 1.3f});
  AddAirIcon(flag, "icon", "box", {0, 0}, 1);
  facility.objectSupplyFlag = &flag;
  // The seller object holds the place and the figure is its child at zero, so the two can be
  // switched or moved separately.
  facility.objectSeller = &facility.objectBody->AddChild("Seller", hand);
  facility.objectHuman = &AddFigure(*facility.objectSeller, role, Vec3(0));
}

// The marking pulses, green while work is being done on it.
void AddWorkClips(StaffedFacility& facility, Object& marking) {
  // The tint has a single key and so stays constant. The scale ends on the value it starts with,
  // so the loop has no jump.
  const auto pulse = [](const Color& tint) {
    return Clip::Loop(1).Tint("", {{0, tint}}).Scale("", {{0, 1}, {0.5f, 1.06f}, {1, 1}});
  };
  marking.Add<ClipPlayer>()
      .Add("anim_area_green_loop", pulse(Palette::kMoney))
      .Add("anim_area_gray_loop", pulse(Palette::kSteel));
  facility.objectArea = &marking;
}

const Vec3 kDropOff{-2, 0, 2.3f};
const Vec3 kTill{1.5f, 0, 2.3f};
const Vec3 kSalesLevelPad{4.8f, 0, 3};

// `look` is taken by value because the warp is filled in here. Whatever a caller gives for warp or
// warp_facing is overwritten, which is why both callers leave the warp empty.
void BuildSales(SalesFacility& facility, UnlockLook look, MeshPtr mesh, Item item) {
  // Behind it, with his cart away from it.
  look.warp = {-0.2f, 0, 3.2f};
  look.warp_facing = kFacingBack;
  AddPart(AddUnlocking(facility, look), "desk", std::move(mesh));
  Object& body = *facility.objectBody;
  AddBlock(body, {6, 1.6f});
  // The hired hand stands at the till's x but at z 1.6 instead of 2.3, between the desk and the
  // middle of the till marking. The desk's block ends at z 0.8.
  AddStaffing(facility, item, {-2, 1.2f, 0}, kDropOff, Role::kSeller, {kTill.x, 0, 1.6f});
  AddWorkClips(facility,
               AddStandingPlace<SellTriggerCode>(facility, "Area", kTill, "sell", kWhite));
  AddLevelPad(facility, kSalesLevelPad);
  facility.effectLevelupCylinderYellow2 = &AddLevelUpCylinder(body.AddChild("LevelUp", kTill));
}

void AddChairs(Object& table, const Theme& theme) {
  constexpr float kChairDistance = 1.8f;
  // A chair stands opposite to the way it faces, so that it looks at the table. Heading 90 faces
  // right and gives a place at x -1.8, heading -90 one at x 1.8, and 180 and 0 the places behind
  // and in front.
  constexpr float kHeadings[DataCode::TABLE_CHAIR_MAX] = {90, -90, 180, 0};
  const MeshPtr mesh = ChairMesh(theme);
  for (int i = 0; i < DataCode::TABLE_CHAIR_MAX; ++i) {
    const Quat facing = Yaw(kHeadings[i]);
    const Vec3 at = facing * kForward * -kChairDistance;
    // The chairs hang from the body, found by its name "Table", so AddUnlocking must have made it
    // under exactly that name.
    Object& chair = table.Child("Table").AddChild("Chair" + std::to_string(i), at);
    chair.SetLocalRotation(facing);
    AddPart(chair, "seat", mesh);
    // Neighbouring chairs turn by different angles, even ones by 38 and odd ones by -52, so a
    // dirty table looks disordered. The shift of -0.35 is along the chair's own axis and so leads
    // away from the table.
    const Vec3 askew{0, i % 2 == 0 ? 38 : -52, 0};
    const Vec3 back{0, 0, -0.35f};
    const auto move = [](const Vec3& turn_from, const Vec3& turn_to, const Vec3& from,
                         const Vec3& to) {
      return Clip::Once(0.3f)
          .Rotation("seat", {{0, turn_from}, {0.3f, turn_to}})
          .Position("seat", {{0, from}, {0.3f, to}});
    };
    // The reset runs the same move backwards. Both clips change only "seat", so the chair keeps
    // the heading and place that it was given above.
    chair.Add<ClipPlayer>()
        .Add("anim_table_chair_dirty_break", move(Vec3(0), askew, Vec3(0), back))
        .Add("anim_table_chair_dirty_reset", move(askew, Vec3(0), back, Vec3(0)));
    // The customer's target hangs from the root, but at the chair's own coordinates, which match
    // because the body lies at the root's origin.
    AddTarget(table, "CustomerAgentTarget", "Target_Table_Chair" + std::to_string(i), at);
  }
}

}  // namespace

void BuildEntrance(Object& root, const Theme& theme, Object* token) {
  const Vec3 pad{0, 0, -2.8f};
  const Vec3 money{3, 0, -5};
  auto& entrance = root.Add<EntranceCode>();
  Object& model = AddUnlocking(entrance, {"Entrance", "anim_entrance_open", "door", pad, pad});
  AddPart(model, "gate", GateMesh(theme));
  const MeshPtr wing_mesh = DoorWingMesh(theme);
  for (int i = 0; Object * &wing : entrance.objectHingeDoor) {
    // The first wing is the left one. Its hinge is at x -2.4 with a turn of -110, the other at 2.4
    // with -70: both point inwards and lean 20 degrees away from the passage.
    const float side = i++ == 0 ? -1 : 1;
    Object& hinge = entrance.objectBody->AddChild("HingeDoor", {2.4f * side, 0, 0});
    hinge.SetLocalRotation(Yaw(-90 + 20 * side));
    AddPart(hinge, "wing", wing_mesh);
    // The block's centre lies half its width from the hinge, so it reaches from the hinge to the
    // wing's end and turns along with it.
    AddBlock(hinge, {2.2f, 0.2f}, {1.1f, 0, 0});
    wing = &hinge;
  }
  // The barrier hangs from the root because it has to stand while the body is still hidden. Its
  // 4.8 spans exactly the gap between the hinges at -2.4 and 2.4.
  entrance.objectEntranceCollider = &root.AddChild("EntranceCollider");
  AddBlock(*entrance.objectEntranceCollider, {4.8f, 0.6f});
  AddBarriers(*entrance.objectEntranceCollider, {{-1.15f, 0, 0}, {1.15f, 0, 0}});
  AddMoneyPile(entrance, money);
  AddSigns(entrance, {money, pad}, {"Open", "Output"});

  entrance.objectLook = token;
  AddArea<EntranceLookTriggerCode>(root, "LookArea", {0, 0, 3}, {6, 2}, entrance);
  // The opening show looks the shopkeeper in the face, from lower down than usual.
  Object& view = root.AddChild("Test Camera");
  // This is worked out in world space, so the root must already be in its final place when the
  // entrance is built. The view is positioned before it turns, since its direction depends on
  // where it stands.
  const Vec3 face = root.ToWorld(pad) + kUp * 2.5f;
  view.SetPosition(face + Vec3(0, 20, -34));
  view.LookAt(face);
}

void BuildCounter(Object& root, const Theme& theme) {
  auto& counter = root.Add<CounterCode>();
  BuildSales(counter,
             {"Counter", "anim_counter_open", "shop", {}, {}, "prefabDeployWide", kWidePadSize},
             CounterMesh(theme), Item::kStock);
  // Far enough forward that a full pile does not hide the level pad.
  AddMoneyPile(counter, {4.6f, 0, -1.9f});
  AddSigns(counter, {Vec3(0), kDropOff, kTill, kSalesLevelPad},
           {"Open", "LevelMoney", "Output", "Stock"});
}

void BuildDriveThru(Object& root, const Theme& theme) {
  auto& drive_thru = root.Add<DriveThruCode>();
  // The window stands in the wall, so its pad lies on the inside.
  const Vec3 pad{0, 0, 2.3f};
  // Unlike the counter it is supplied with lots, so AddStaffing fills objectLotOffset and gives
  // the supply area the box icon.
  BuildSales(drive_thru,
             {"DriveThru", "anim_drive_thru_open", "car", {}, pad, "prefabDeployWideVertical"},
             DriveThruMesh(theme), Item::kLot);
  AddMoneyPile(drive_thru, {4.6f, 0, -0.3f});
  AddSigns(drive_thru, {pad, kDropOff, kTill}, {"Open", "LevelMoney", "Output", "Lot"});
}

void BuildPackage(Object& root, const Theme& theme) {
  const Vec3 drop_off{-2.6f, 0, -2.3f};
  const Vec3 pick_up{2.6f, 0, -2.3f};
  const Vec3 packer{0, 0, 1.7f};
  auto& package = root.Add<PackageCode>();
  Object& model = AddUnlocking(
      package,
      {"Package", "anim_package_open", "box", {0, 0, -2.6f}, {}, "prefabDeployWide", kWidePadSize});
  AddPart(model, "bench", PackingBenchMesh(theme));
  Object& body = *package.objectBody;
  AddBlock(body, {7, 1.8f});
  AddStaffing(package, Item::kStock, {-2.6f, 1.1f, 0}, drop_off, Role::kPacker, packer);
  // This marking has no trigger, unlike the till at a sales desk: it only shows the packer's place
  // and carries the pulsing clips.
  Object& work_place = AddFloorSign(body, "Area", packer);
  AddPlate(work_place, {2, 1.8f}, kWhite.WithAlpha(0.55f), kWhite);
  AddWorkClips(package, work_place);

  package.objectBox = &root.AddChild("Box", {0, 1.1f, 0});
  // The places are taken from kPackingBoxPlaces in step with the array, so that table needs at
  // least as many entries as there are offsets.
  for (int i = 0; Object * &place : package.objectBoxInStockOffset) {
    place = &root.AddChild("BoxInStockOffset", kPackingBoxPlaces[i++]);
  }
  package.objectLotOffset = &AddWidePile(root, "LotOffset", {2.6f, 1.1f, 0});
  AddStandingPlace<PackageLotTriggerCode>(package, "LotArea", pick_up, "box", Palette::kSun);
  AddTarget(root, "StaffAgentTarget", "Target_Get", pick_up);
  AddLevelPad(package, {5.4f, 0, 0});
  AddSigns(package, {Vec3(0), drop_off, pick_up}, {"Open", "LevelMoney", "Stock", "Lot"});
}

void BuildProduct(Object& root, const Theme& theme) {
  const Vec3 input{0, 0, -2.7f};
  const Vec3 output{2.9f, 0, -2.7f};
  const Vec3 tray{2.9f, 0, 0};
  const Vec3 hopper{0, 2.6f, 0};
  auto& product = root.Add<ProductCode>();
  Object& model = AddUnlocking(product, {"Product", "anim_product_open", "machine", input});
  AddPart(model, "tray", MachineTrayMesh(theme), tray);
  product.objectMachine = &AddPart(model, "Machine", MachineMesh(theme));
  // The idle state has no length and no keys. The bounce squashes the machine, overshoots and
  // returns to a scale of exactly 1, so nothing is left over when it ends.
  product.objectMachine->Add<Animator>()
      .Add("STATE_IDLE", Clip::Once(0))
      .Add("STATE_BOUND", Clip::Once(0.3f).Stretch("", {{0, {1, 1, 1}},
                                                        {0.05f, {1.08f, 0.88f, 1.08f}},
                                                        {0.17f, {0.96f, 1.08f, 0.96f}},
                                                        {0.3f, {1, 1, 1}}}));
  Object& body = *product.objectBody;
  // One block covers machine and tray: 5.7 wide around x 1.35, it reaches from -1.5 to 4.2, with
  // the tray's middle at 2.9.
  AddBlock(body, {5.7f, 2.4f}, {1.35f, 0, 0});
  AddMaxSign(body, tray + Vec3(0, 0.6f, -1));

  product.objectBushOffset = &root.AddChild("BushOffset", hopper - kUp * 0.4f);
  product.effectWaterExplosionRound = &AddWaterSplash(root.AddChild("Splash", hopper));
  // Each column has a second one behind it, so that a full tray stays low.
  constexpr float kTrayRow = 0.36f;
  // The second column is put 0.72 behind the first, which itself stands 0.36 in front of the
  // tray's middle, so each pair is centred on the tray. Left and right columns are at x 2.3 and
  // 3.5.
  product.objectStockColumns = {&root.AddChild("StockOffset0", tray + Vec3(-0.6f, 0.8f, -kTrayRow)),
                                &root.AddChild("StockOffset1", tray + Vec3(0.6f, 0.8f, -kTrayRow))};
  for (Object* column : product.objectStockColumns) {
    column->AddChild(std::string(kPileColumn), {0, 0, 2 * kTrayRow});
  }
  AddStandingPlace<ProductBushTriggerCode>(product, "BushArea", input, "fish", Palette::kBlue);
  AddStandingPlace<ProductStockTriggerCode>(product, "StockArea", output, "goods_out",
                                            Palette::kSun);
  AddTarget(root, "WorkerAgentTarget", "Target_Put", input);
  AddTarget(root, "StaffAgentTarget", "Target_Get", output);
  AddLevelPad(product, {-3.2f, 0, -0.4f});
  // The output is listed twice on purpose of the order: arrows 2 and 3 both exist and mark the
  // same spot.
  AddSigns(product, {Vec3(0), input, output, output}, {"Open", "LevelMoney", "Bush", "Stock"});
}

void BuildSite(Object& root, const Theme& theme) {
  const Vec3 level_pad{3.4f, 0, -0.2f};
  auto& site = root.Add<SiteCode>();
  AddPart(AddUnlocking(site, {"Site", "anim_site_open", "fish", {0, 0, -2.6f}}), "hut",
          BaitHutMesh(theme));
  AddBlock(*site.objectBody, {3, 2});
  // The plot and the barrier hang from the root, so the locked outline can be seen before the site
  // is bought.
  site.objectSiteUnder = &AddPlot(root, kPadSize, true);
  site.objectSiteCollider = &root.AddChild("SiteCollider", {0, 0, 1.2f});
  AddBlock(*site.objectSiteCollider, {2, 0.4f});
  AddBarriers(*site.objectSiteCollider, {Vec3(0)});
  AddLevelPad(site, level_pad);
  AddSigns(site, {Vec3(0), level_pad}, {"Open", "LevelMoney"});
}

void BuildTable(Object& root, const Theme& theme) {
  const Vec3 top{0, 1.1f, 0};
  const Vec3 beside{-1.7f, 0, -1.7f};
  auto& table = root.Add<TableCode>();
  // In front of the chair on the right, his cart clear of the chairs and of a wall close below.
  AddPart(AddUnlocking(table, {"Table", "anim_table_open", "table", {2.2f, 0, -1.4f}}), "top",
          TableMesh(theme));
  AddBlock(*table.objectBody, {1.7f, 1.7f});
  // This has to follow AddUnlocking, which makes the "Table" body that the chairs are added to.
  AddChairs(root, theme);
  table.objectTableUnder = &AddPlot(root, kPadSize, true);
  // Goods and dirt get opposite corners of the table top, so that the two piles do not grow into
  // each other.
  table.objectStockOffset = &root.AddChild("StockOffset", top + Vec3(-0.3f, 0, 0.3f));
  table.objectDustOffset = &root.AddChild("DustOffset", top + Vec3(0.25f, 0, -0.35f));
  AddArea<TableDustTriggerCode>(*table.objectBody, "DustArea", Vec3(0), {3.6f, 3.6f}, table);
  // The staff's place is on the diagonal, in the gap between the left chair at x -1.8 and the
  // front one at z -1.8.
  AddTarget(root, "StaffAgentTarget", "Target_Get", beside);
  AddMoneyPile(table, {2.4f, 0, -2.2f});
  AddSigns(table, {Vec3(0), top * 0.5f}, {"Open", "Output", "Stock", "Dust"});
}

void BuildDustBox(Object& root, const Theme& theme) {
  const Vec3 mouth{0, 1.4f, 0};
  auto& bin = root.Add<DustBoxCode>();
  // The bin is not bought: there is no pad and no unlocking, and the mesh itself serves as the
  // body, active from the start.
  bin.objectBody = &AddPart(root, "DustBox", DustBinMesh(theme));
  AddBlock(*bin.objectBody, {1.3f, 1.3f});
  Object& marking = AddFloorSign(*bin.objectBody, "Area", {0, 0, -0.3f});
  AddPlate(marking, {2.8f, 3.4f}, Palette::kSlate.WithAlpha(0.35f), kWhite);
  AddArea<DustBoxTriggerCode>(root, "Trigger", {0, 0, -0.2f}, {2.2f, 2.6f}, bin);
  bin.objectDustOffset = &root.AddChild("DustOffset", mouth);
  AddTarget(root, "StaffAgentTarget", "Target_Put", {0, 0, -1.6f});
  AddSigns(bin, {mouth * 0.6f}, {});
}

void BuildOffice(Object& root, const Theme& theme, int index, bool arrive_at_desk) {
  const Vec3 desk_spot{0, 0, -2};
  const Vec3 desk{0, 0, 0.3f};
  auto& office = root.Add<OfficeCode>();
  // Where the window does not open, beside the spot that opens it.
  UnlockLook look{"Office", "anim_office_open", index == 0 ? "staff" : "cart", {-2.2f, 0, -2}};
  // Moves the buyer from x -2.2, beside the spot, to its middle at x 0, where the upgrade area
  // lies.
  if (arrive_at_desk) {
    look.warp = desk_spot;
    look.warp_facing = kFacingLeft;  // along the desk: a wall or the bin may stand close in front
  }
  Object& model = AddUnlocking(office, look);
  AddPart(model, "desk", OfficeDeskMesh(theme), desk);
  // The block covers z -0.5 to 2.3, desk and officer's side together, and leaves the spot at z -2
  // free.
  AddBlock(*office.objectBody, {3.6f, 2.8f}, desk + Vec3(0, 0, 0.6f));
  office.objectOfficeOneShow = &AddPart(model, "OneShow", OfficeDecorationMesh(theme, index));
  office.objectOfficeUnder = &AddPlot(root, {6, 5}, false);
  // Both pointers name the same figure, so hiding or moving it through one affects the other.
  office.objectOfficer = office.objectHuman =
      &AddFigure(model, index == 0 ? Role::kOfficer0 : Role::kOfficer1, desk + kOfficerSeat);
  AddStandingPlace<OfficeUpgradeTriggerCode>(office, "UpgradeArea", desk_spot, "upgrade",
                                             Palette::kPurple);
  AddSigns(office, {Vec3(0)}, {"Open"});
}

}  // namespace tide
