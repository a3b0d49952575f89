/*
 * Supplies the templates from which the game makes its moving characters and the drops to be
 * picked up. SetAgentTemplates only stores functions; each one later receives an empty object and
 * fills it with a component, models, signs and triggers. MakeAgent gives the walkers their common
 * base, and further helpers add what buyers or hired hands share. Alternative looks are built up
 * front but hidden, and the component keeps pointers to them so that it can show the right one.
 */
#include "content/shop_floor/agent_prefabs.h"

#include "content/models/drops.h"
#include "content/models/effects.h"
#include "content/models/figures.h"
#include "content/models/fish.h"
#include "content/models/vehicles.h"
#include "content/shop_floor/facility_parts.h"
#include "content/shop_floor/signs.h"
#include "content/ui/theme.h"
#include "engine/animation/clip_player.h"
#include "engine/navigation/nav_agent.h"
#include "game/play/game_code.h"
#include "game/shop_floor/agents/car_agent_code.h"
#include "game/shop_floor/agents/customer_agent_code.h"
#include "game/shop_floor/agents/delivery_agent_code.h"
#include "game/shop_floor/agents/mob_agent_code.h"
#include "game/shop_floor/agents/staff_agent_code.h"
#include "game/shop_floor/agents/worker_agent_code.h"
#include "game/shop_floor/facilities/drop_code.h"
#include "game/shop_floor/player/billboard_code.h"
#include "game/shop_floor/player/look_at_smooth_xz_code.h"

namespace tide {
namespace {

const Vec3 kOverhead{0, 2.9f, 0};

// Names the object and links the agent both ways: it gets a pointer to its NavAgent, and the
// smooth turning is told to act on the root. Callers tune the NavAgent through the returned agent.
template <class Agent>
Agent& MakeAgent(Object& root, std::string name) {
  root.SetName(std::move(name));
  Agent& agent = root.Add<Agent>();
  agent.agent = &root.Add<NavAgent>();
  // Queues move up place by place, and braking for each would look like a stutter.
  agent.agent->auto_braking = false;
  root.Add<LookAtSmoothXZCode>().baseTransform = root;
  return agent;
}

// Grows from nothing when it is first shown.
void PopUp(Object& model) {
  model.Add<ClipPlayer>().AddAutoplay(
      "appear", Clip::Once(0.4f).Scale("", {{0, 0.1f}, {0.4f, 1, Ease::kOutBack}}));
}

// Two levels, so that the holder can be scaled by PopUp while the figure below it is free to move
// on its own. Returns the holder.
Object& AddHuman(AgentCode& agent, Role role) {
  Object& holder = agent.Owner().AddChild("Model");
  agent.objectHuman = &holder.AddChild("Human");
  BuildFigure(*agent.objectHuman, role);
  return holder;
}

// The signs share one billboard above the head, and objectInfo points to that parent; the single
// signs are told apart by their child names, so keep these as they are.
void AddBubbles(BuyerAgent& buyer) {
  Object& info = AddBillboard(buyer.Owner(), "Info", kOverhead);
  Object& please = AddBubble(info, "please", {2.1f, 1.25f});
  AddAirIcon(please, "icon", "box", {-0.38f, 0}, 0.95f);
  AddAirText(please, "tmp", {0.52f, 0}, Inked(0.8f));
  AddFace(info, "noseat", "no_seat");
  AddFace(info, "faceDrool", "face_drool");
  AddFace(info, "faceDollar", "face_dollar");
  AddFace(info, "faceAngry", "face_angry");
  buyer.objectInfo = &info;
}

// Looks are appended in order, so a look's number is also its index in objectModels, provided that
// the list was empty before. They stay hidden until one is chosen.
void AddLooks(BuyerAgent& buyer, int count, void (*build)(Object&, int)) {
  for (int look = 0; look < count; ++look) {
    Object& model = buyer.Owner().AddChild("Model" + std::to_string(look));
    model.SetActive(false);
    build(model, look);
    buyer.objectModels.push_back(&model);
  }
}

// Returns the child that carries the load.
Object& AddHiredHand(HiredAgent& agent, Role role, std::string inner) {
  PopUp(AddHuman(agent, role));
  agent.effectSleeping = &AddSleepingZzz(agent.Owner().AddChild("Sleeping", kOverhead));
  // One point serves all four kinds of load, so moving it moves them all, and loads of different
  // kinds would sit in the same place.
  agent.objectBushOffset = agent.objectStockOffset = agent.objectDustOffset =
      agent.objectLotOffset = &agent.Owner().AddChild("LoadOffset", kCarryPoint);
  return agent.Owner().AddChild(std::move(inner));
}

void BuildFish(Object& root) {
  auto& fish = MakeAgent<MobAgentCode>(root, "prefabMobAgent");
  fish.agent->angular_speed = 240;
  Object& model = root.AddChild("Model");
  // PopUp goes on the parent of the kinds, so one clip serves whichever of them is shown.
  PopUp(model);
  for (int kind = 0; kind < kFishKinds; ++kind) {
    // The kind is the index into objectMob as well as the argument to the model builder, so the
    // three must agree on the numbering.
    fish.objectMob[kind] = &model.AddChild("Mob" + std::to_string(kind));
    fish.objectMob[kind]->SetActive(false);
    BuildSwimmingFish(*fish.objectMob[kind], kind);
  }
  fish.objectMobTrigger = &root.AddChild("MobTrigger");
  // The trigger is a child apart from the models and keeps its size while they grow. The sphere's
  // centre is raised by 0.5, so with its radius of 0.8 it spans from -0.3 to 1.3.
  fish.objectMobTrigger->Add<SphereCollider>(0.8f, kUp * 0.5f).AsTrigger();
  fish.objectMobTrigger->Add<MobAgentTriggerCode>(fish);
}

void BuildCustomer(Object& root) {
  auto& customer = MakeAgent<CustomerAgentCode>(root, "prefabCustomerAgent");
  AddLooks(customer, kCustomerLooks, BuildCustomerFigure);
  AddBubbles(customer);
  // The load hangs on a branch of its own, beside the models, so it does not depend on which look
  // is shown.
  customer.objectStockOffset = &root.AddChild("CustomerInner").AddChild("StockOffset", kCarryPoint);
}

void BuildCarAgent(Object& root) {
  auto& car = MakeAgent<CarAgentCode>(root, "prefabCarAgent");
  car.agent->acceleration = 14;
  AddLooks(car, kCarLooks, BuildCar);
  AddBubbles(car);
  car.objectLotOffset = &root.AddChild("CarInner").AddChild("LotOffset", kCarBed);
}

void BuildWorker(Object& root) {
  auto& worker = MakeAgent<WorkerAgentCode>(root, "prefabWorkerAgent");
  // The returned child carries the load and is also the body that sets off triggers, hence the
  // collider on it and not on the root.
  AddHiredHand(worker, Role::kWorker, kWorkerInner)
      .Add<SphereCollider>(0.7f, kUp * 0.5f)
      .AsTrigger()
      .AsMover();
  worker.prefabLevelupCylinderYellow2ForWorkerAdd = &AddLevelUpCylinder(root.AddChild("Appearing"));
}

void BuildStaff(Object& root) {
  // Nothing is added to the returned child, so unlike the worker's it has no collider from here.
  AddHiredHand(MakeAgent<StaffAgentCode>(root, "prefabStaffAgent"), Role::kStaff, "StaffInner");
}

void BuildDeliveryClient(Object& root) {
  // Has a single figure and one bubble with a timer, so it uses neither AddLooks nor AddBubbles,
  // and its model does not pop up.
  auto& client = MakeAgent<DeliveryAgentCode>(root, "prefabDeliveryAgent");
  AddHuman(client, Role::kDelivery);
  client.objectInfo = &AddBillboard(root, "Info", kOverhead);
  Object& please = AddBubble(*client.objectInfo, "please", {3.2f, 1.8f});
  AddAirIcon(please, "icon", "box", {-0.9f, 0.25f}, 0.95f);
  AddAirText(please, "tmp", {0.5f, 0.25f}, Inked(0.68f), 1.8f);
  AddAirText(please, "timer", {0, -0.52f}, {.size = 0.45f, .color = Palette::kCoral});
  AddArea<DeliveryAgentTriggerCode>(root, "Trigger", Vec3(0), {3, 3}, client);
}

void BuildDrop(Object& root) {
  root.SetName("prefabDrop");
  auto& drop = root.Add<DropCode>();
  // Builds one hidden look with its own clip and number. The lambda returns a pointer to the
  // child, which belongs to the root.
  const auto add_look = [&root](std::string name, DropLook look) {
    Object& object = root.AddChild(std::move(name));
    object.SetActive(false);
    BuildDropLook(object, look);
    PopUp(object);
    AddAirText(object, "num", {0, 0}, Outlined(0.62f)).Owner().Add<BillboardCode>();
    // AddAirText takes a flat position, so the depth is set afterwards: -1.3 brings the number out
    // in front of the model, which would otherwise cover it.
    object.Child("num").SetLocalPosition({0, 0, -1.3f});
    return &object;
  };
  drop.objectDropSpeed = add_look("DropSpeed", DropLook::kSpeed);
  drop.objectDropCapacity = add_look("DropCapacity", DropLook::kCapacity);
  drop.objectDropMoney = add_look("DropMoney", DropLook::kMoney);
  drop.objectDropWorker = add_look("DropWorker", DropLook::kWorker);
  drop.objectDropStaff = add_look("DropStaff", DropLook::kStaff);
  drop.objectDropRichMan = add_look("DropRichMan", DropLook::kRichMan);
  drop.objectDropX2 = add_look("DropX2", DropLook::kX2);
  drop.objectDropToken = add_look("DropToken", DropLook::kToken);
  // One trigger on the root serves all the looks, so the area for picking up is the same whichever
  // is shown.
  AddArea<DropTriggerCode>(root, "Trigger", Vec3(0), {2, 2}, drop);
}

}  // namespace

void SetAgentTemplates(GameCode& game) {
  game.prefabMobAgent = BuildFish;
  game.prefabCustomerAgent = BuildCustomer;
  game.prefabWorkerAgent = BuildWorker;
  game.prefabStaffAgent = BuildStaff;
  game.prefabCarAgent = BuildCarAgent;
  game.prefabDeliveryAgent = BuildDeliveryClient;
  game.prefabDrop = BuildDrop;
}

}  // namespace tide
