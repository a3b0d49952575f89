/*
 * Builds a stage's map from its table file: scenery first, then markers and facilities, then walls
 * and floor, and last the ground test and the walking surface. The steps of MapBuilder lean on
 * each other by order. Later ones look up by name what earlier ones made, such as the entrance,
 * the counter and the first token marker. Each marker and wall point also widens a shared extent,
 * from which the floor takes its size, so the walls and floor come after everything that adds
 * markers.
 */
#include "content/stages/stage_map.h"

#include "content/models/facilities.h"
#include "content/models/modelling.h"
#include "content/shop_floor/facility_parts.h"
#include "content/shop_floor/facility_prefabs.h"
#include "content/stages/enclosure.h"
#include "content/stages/scenery.h"
#include "content/stages/wall_looks.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/world.h"
#include "game/boot_data/main_code.h"
#include "game/shop_floor/agents/buyer_agent.h"
#include "game/shop_floor/facilities/drop_code.h"
#include "game/shop_floor/stage_ground.h"

namespace tide {
namespace {

constexpr float kBarrierThickness = 0.4f;
constexpr float kBarrierPitch = 2.3f;
constexpr float kFloorMargin = 4;
// In the entrance's own space, so it turns and moves with the gate when ToWorld is applied.
const Vec3 kInsideTheGate{0, 0, 1.5f};

// Each colour is read with that of a default Theme as its fallback.
Theme ReadTheme(const StageTable& table) {
  const Theme usual;
  return {table.Paint("main", usual.main), table.Paint("accent", usual.accent),
          table.Paint("trim", usual.trim), table.Paint("wood", usual.wood)};
}

// Calls `visit` with the middle, the heading of +z and the length of each stretch of a line.
void ForEachStretch(const std::vector<Vec3>& line,
                    const std::function<void(const Vec3&, const Quat&, float)>& visit) {
  // Starts at the second point, so a line of one point or none has no stretches.
  for (std::size_t i = 1; i < line.size(); ++i) {
    visit((line[i - 1] + line[i]) / 2.0f, LookRotation(line[i] - line[i - 1]),
          Distance(line[i - 1], line[i]));
  }
}

void AddWall(Object& parent, const std::vector<Vec3>& line, float thickness) {
  ForEachStretch(line, [&](const Vec3& middle, const Quat& heading, float length) {
    Object& stretch = parent.AddChild("Wall", middle);
    stretch.SetLocalRotation(heading);
    // Each block reaches half the thickness past both ends, so two stretches that meet at a right
    // angle fill the corner instead of leaving a notch on its outer side.
    AddBlock(stretch, {thickness, length + thickness});
  });
}

void AddBarrierRow(Object& group, const std::vector<Vec3>& line) {
  AddWall(group, line, kBarrierThickness);
  const MeshPtr barrier = BarrierMesh();
  // The barriers of the whole line go into one mesh, while what stops people is the plain wall
  // added above.
  MeshBuilder row;
  ForEachStretch(line, [&](const Vec3& middle, const Quat& heading, float length) {
    // As many whole barriers as fit, but at least one. A stretch of 10 gives 10 / 2.3 = 4.35, so
    // 4, with their middles at -3.75, -1.25, 1.25 and 3.75 from the middle of the stretch.
    const int count = std::max(static_cast<int>(length / kBarrierPitch), 1);
    for (int i = 0; i < count; ++i) {
      const float along =
          length * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count) - 0.5f);
      // The heading lays +z along the line; the quarter turn lays the mesh's x axis there instead.
      row.Add(*barrier,
              {.at = middle + heading * kForward * along, .turn = ToEuler(heading * Yaw(90))});
    }
  });
  AddPart(group, "Barriers", row.Build());
}

// Keeps references to the map and the file, so both must outlive it. AddDropMarkers comes before
// AddFacilities, which may point at a token marker, and AddFacilities before AddPeopleMarkers,
// which looks up the entrance and the counter.
class MapBuilder {
 public:
  MapBuilder(Object& map, const StageTable& file) : map_(map), file_(file) {}

  void AddDropMarkers() {
    const StageTable markers = file_.Table("markers");
    Object& group = map_.AddChild("DropPosition");
    AddMarkers(group, "Position_", markers.Points("drops", DropCode::POSITION_MAX));
    AddMarkers(group, "Position_Token", markers.Points("tokens", MainCode::kMapTokens));
    AddMarker(group, "Position_Worker", markers.Point("worker_drop"));
    AddMarker(group, "Position_Staff", markers.Point("staff_drop"));
    AddMarker(group, "Position_RichMan", markers.Point("rich_man"));
  }

  void AddFacilities(int stage) {
    const Theme theme = ReadTheme(file_.Table("theme"));
    const bool token_hint = file_.Table("entrance").Flag("token_hint");
    // The hint's target is Position_Token0, made by AddDropMarkers. Without the flag the entrance
    // gets a null pointer.
    BuildEntrance(Place("prefabEntrance", file_.Table("entrance")), theme,
                  token_hint ? &map_.Child("DropPosition/Position_Token0") : nullptr);
    PlaceEach("prefabTable", "table", [&](Object& root, int) { BuildTable(root, theme); });
    PlaceEach("prefabProduct", "product", [&](Object& root, int) { BuildProduct(root, theme); });
    BuildSite(Place("prefabSite", file_.Table("site")), theme);
    BuildCounter(Place("prefabCounter", file_.Table("counter")), theme);
    BuildDustBox(Place("prefabDustBox", file_.Table("dust_box")), theme);
    // After the first stage, an office opens its window as soon as it is bought.
    PlaceEach("prefabOffice", "office",
              [&](Object& root, int index) { BuildOffice(root, theme, index, stage != 0); });
    BuildDriveThru(Place("prefabDriveThru", file_.Table("drive_thru")), theme);
    BuildPackage(Place("prefabPackage", file_.Table("package")), theme);
  }

  void AddPeopleMarkers() {
    const StageTable markers = file_.Table("markers");
    AddMarker(map_, "MyselfStartPosition", markers.Point("start"));
    // Made without a pin, and it does not widen the extent.
    map_.AddChild("MyselfZeroPosition");
    AddMarker(map_.AddChild("WorkerAgentTarget"), "Target_Start", markers.Point("workers"));
    AddMarker(map_.AddChild("StaffAgentTarget"), "Target_Start", markers.Point("staff"));

    // Two points are asked for because both are used below: the first is where people appear, the
    // second where they go home.
    const std::vector<Vec3> street = markers.Points("street", 2);
    for (const char* name : {"CustomerAgentTarget", "DeliveryAgentTarget"}) {
      Object& group = map_.AddChild(name);
      AddMarker(group, "Target_Start", street[0]);
      // Taken from the entrance as it was placed, so a moved or turned gate needs no change to the
      // markers.
      AddMarker(group, "Target_Entrance", map_.Child("prefabEntrance").ToWorld(kInsideTheGate));
      AddMarker(group, "Target_Home", street[1]);
    }
    AddMarker(map_.Child("DeliveryAgentTarget"), "Target_Spot", markers.Point("delivery"));
    AddMarkers(map_.Child("prefabCounter").AddChild("CustomerAgentTarget"), "Target_Counter",
               SpreadAlong(file_.Table("counter").Points("queue", 2), BuyerAgent::kQueuePlaces));
  }

  void AddCarMarkers() {
    const StageTable drive_thru = file_.Table("drive_thru");
    const std::vector<Vec3> lane = drive_thru.Points("lane", 2);
    Object& group = map_.AddChild("CarAgentTarget");
    AddMarkers(group, "Target_DriveThru", SpreadAlong(lane, BuyerAgent::kQueuePlaces));
    // The lane's last point doubles as the start, so the order of its points in the file matters.
    AddMarker(group, "Target_Start", lane.back());
    AddMarker(group, "Target_Home", drive_thru.Point("home"));
  }

  void AddFishMarkers() {
    const std::vector<Vec3> corners = file_.Table("site").Points("fish", 2);
    // The file may give any two opposite corners. From (4, 0, -2) and (-1, 0, 3) come low (-1, 0,
    // -2), high (4, 0, 3) and middle (1.5, 0, 0.5).
    const Vec3 low = glm::min(corners[0], corners[1]);
    const Vec3 high = glm::max(corners[0], corners[1]);
    const Vec3 middle = (low + high) / 2.0f;
    Object& group = map_.AddChild("MobAgentTarget").AddChild("Center", middle);
    AddMarker(group, "Limit_x0", {low.x, 0, middle.z});
    AddMarker(group, "Limit_x1", {high.x, 0, middle.z});
    AddMarker(group, "Limit_z0", {middle.x, 0, low.z});
    AddMarker(group, "Limit_z1", {middle.x, 0, high.z});
    AddMarker(group, "Target_Start", middle);
    // All the random targets begin on the same spot, the middle.
    AddMarkers(group, "Target_Random", std::vector(DataCode::MOB_AGENT_MAX, middle));
  }

  // Last, since the floor has to reach under all the rest.
  void AddWallsAndFloor(Object& stage) {
    // Outside the map, and so no part of the surface that the agents walk on.
    Object& bounds = map_.GetWorld().CreateObject("MapBounds");
    for (const StageTable& wall : file_.Tables("wall")) {
      const std::vector<Vec3> line = wall.Points("points", 2);
      AddWall(wall.Flag("shopkeeper_only") ? bounds : stage, line, WallThickness(wall));
      // Both kinds of wall count, so the floor reaches under the shopkeeper's bounds as well.
      for (const Vec3& point : line) extent_.Include(point);
    }
    // Both groups exist before the rows are read, even if no row uses them, and start switched off
    // together with the walls inside them.
    for (const char* name : {"KeepOutGroup0", "KeepOutGroup1"})
      stage.AddChild(name).SetActive(false);
    for (const StageTable& row : file_.Tables("keep_out")) {
      // Any group number but 0 lands in the second group.
      AddBarrierRow(stage.Child(row.Number("group", 0) == 0 ? "KeepOutGroup0" : "KeepOutGroup1"),
                    row.Points("points", 2));
    }
    // An extent of 30 by 20 gives a floor of 38 by 28. It is 2 thick and its middle lies 1 below
    // the ground, so its top is at height 0.
    const Vec3 size = Flat(extent_.Size()) + Vec3(2 * kFloorMargin, 2, 2 * kFloorMargin);
    stage.AddChild("Floor", Flat(extent_.Center()) - kUp).Add<BoxCollider>(size);
  }

 private:
  Object& Place(std::string name, const StageTable& entry) {
    Object& root = map_.AddChild(std::move(name), entry.Point("at"));
    root.SetLocalRotation(Yaw(entry.Number("turn", 0)));
    return root;
  }

  // The number in the name and the index given to `build` follow the order of the entries in the
  // file, so reordering them there renumbers the objects.
  void PlaceEach(const std::string& name, std::string_view key,
                 const std::function<void(Object&, int)>& build) {
    for (int index = 0; const StageTable& entry : file_.Tables(key)) {
      build(Place(name + std::to_string(index), entry), index);
      ++index;
    }
  }

  // It shows as a pin until the play loop hides it.
  void AddMarker(Object& group, std::string name, const Vec3& position) {
    static const MeshPtr kPin = Model([](MeshBuilder& b) { b.Cone(0, 0.3f, 1, Palette::kPink); });
    Object& marker = AddPart(group, std::move(name), kPin);
    // Set as a position in the world, not within the group, since a group such as the one under
    // the counter is itself moved and turned.
    marker.SetPosition(position);
    extent_.Include(position);
  }

  void AddMarkers(Object& group, const std::string& name, const std::vector<Vec3>& positions) {
    for (int i = 0; const Vec3& position : positions) {
      AddMarker(group, name + std::to_string(i++), position);
    }
  }

  Object& map_;
  const StageTable& file_;
  // Widened by AddMarker and by the wall points, and read once, for the floor.
  Bounds extent_;
};

// Tests points on the plan, so height makes no difference. It holds its own Enclosure, since the
// StageTable that this is read from ends with BuildStageMap.
class EnclosedGround : public StageGround {
 public:
  explicit EnclosedGround(Enclosure enclosure) : enclosure_(std::move(enclosure)) {}
  bool Reaches(const Vec3& point) const override { return enclosure_.Contains(OnPlan(point)); }

 private:
  Enclosure enclosure_;
};

}  // namespace

void BuildStageMap(Object& map, int stage) { BuildStageMap(map, stage, LoadStageFile(stage)); }

void BuildStageMap(Object& map, int stage, const toml::table& document) {
  const StageTable file(document);
  map.SetName("prefabMap" + std::to_string(stage));
  Object& scenery = map.AddChild("Stage");
  BuildScenery(scenery, file);

  MapBuilder builder(map, file);
  builder.AddDropMarkers();
  builder.AddFacilities(stage);
  builder.AddPeopleMarkers();
  builder.AddCarMarkers();
  builder.AddFishMarkers();
  builder.AddWallsAndFloor(scenery);
  map.Add<EnclosedGround>(Enclosure(file));
  map.Add<NavSurface>();
}

}  // namespace tide
