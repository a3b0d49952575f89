// The stage file as a map maker writes it: what a whole file builds, and how each kind of mistake
// is refused with the file and the line where it is.

#include <gmock/gmock.h>

#include "content/stages/stage_map.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "support/world_test.h"

namespace tide {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kFixturePath = "fixture.toml";

// A small stage with all that a map needs. Each line that a case below changes is its own.
constexpr std::string_view kWholeStage = R"(# A fixture
[entrance]
at = [-0.5, -16]

[counter]
at = [-2, 2]
queue = [[-0.5, 0.2], [-0.5, -11.5]]

[site]
at = [-18, 3]
fish = [[-20, 8], [-11.5, 19]]

[[product]]
at = [-4, 13.5]

[[product]]
at = [-4, 21.5]

[[table]]
at = [-8, -4.5]

[[table]]
at = [6, -4.5]

[dust_box]
at = [-9.5, 2]

[[office]]
at = [6, 11]

[[office]]
at = [19, 20]

[package]
at = [8, 21]

[drive_thru]
at = [15, 8]
lane = [[15, 4.8], [60, 4.8]]
home = [15, -56]

[markers]
start = [-1.5, -25]
street = [[-35, -22], [-35, -24]]
workers = [-18.5, -1]
staff = [6, 6]
delivery = [6, 6]
drops = [[1.5, 21], [-12, -4.5], [-10, 20], [-2, -1], [11.5, 16], [9.5, -3.5], [1.5, 14],
         [-4.5, -9], [-2.5, 8], [-17.5, -1], [2.5, -5.5], [-6.5, 3]]
worker_drop = [-9.5, 8.5]
staff_drop = [9, 6]
rich_man = [2.5, -12]
tokens = [[-20.5, 6], [21.5, 15.5], [-20.5, -12], [5.5, -26]]

[[wall]]
points = [[-2.9, -16], [-22, -16], [-22, 25], [23, 25], [23, -16], [1.9, -16]]
look = "brick"

[theme]
main = "2F6FD0"

[scenery]
ground = [
  { kind = "sea" },
  { kind = "sand", area = [[-40, -60], [-24, 40]] },
]
props = [
  { kind = "lamp", at = [[-9.3, 6.6]] },
]
)";

// A change to the whole stage: `from`, which it holds once, becomes `to`.
struct Edit {
  std::string_view from;
  std::string_view to;
};

std::string Edited(std::initializer_list<Edit> edits) {
  std::string text(kWholeStage);
  for (const Edit& edit : edits) {
    const std::size_t at = text.find(edit.from);
    if (at == std::string::npos) throw std::logic_error("no " + std::string(edit.from));
    text.replace(at, edit.from.size(), edit.to);
  }
  return text;
}

// Puts `key` before the first table, where it replaces the table `block`.
std::string AtTheTop(std::string_view block, std::string_view key) {
  return Edited({{block, ""}, {"# A fixture\n", std::string(key) + "\n"}});
}

// The line, counted from 1, on which `text` holds `part`.
int LineOf(const std::string& text, std::string_view part) {
  const std::size_t at = text.find(part);
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

class StageFile : public WorldTest {
 protected:
  // What building the map of that file throws; empty when it builds.
  std::string Refusal(const std::string& text) {
    try {
      map = &world.CreateObject("Map");
      BuildStageMap(*map, 0, ParseStageFile(text, kFixturePath));
    } catch (const std::exception& error) {
      return error.what();
    }
    return "";
  }

  Object* map = nullptr;
};

TEST_F(StageFile, AWholeFileBuildsItsMap) {
  EXPECT_EQ(Refusal(std::string(kWholeStage)), "");
  for (const char* part : {"prefabEntrance", "prefabTable1", "prefabOffice1", "prefabDustBox",
                           "MobAgentTarget/Center/Target_Random11", "Stage/Props"}) {
    EXPECT_TRUE(map->FindChild(part)) << part;
  }
}

// A map maker puts props one by one, in rows and scattered over a kind of ground, and sees each
// at the size that the file gives, as solid as it looks.
TEST_F(StageFile, PropsStandInRowsAndScatteredAtTheirSize) {
  constexpr float kRowSize = 2;
  constexpr float kRocksSize = 1.5f;
  constexpr float kBodyRadius = 0.4f;
  ASSERT_EQ(Refusal(Edited({{"{ kind = \"lamp\", at = [[-9.3, 6.6]] },",
                             "{ kind = \"barrel\", line = [[-12, -10], [-4, -10]], count = 5, "
                             "size = 2, solid = true },\n"
                             "  { kind = \"rock\", on = \"sand\", every = 3, size = 1.5 },"}})),
            "");
  std::vector<Object*> barrels, rocks;
  for (const auto& prop : map->Child("Stage/Props").Children()) {
    (prop->Name() == "barrel" ? barrels : rocks).push_back(prop.get());
  }

  ASSERT_EQ(barrels.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(Near(barrels[i]->Position(), {-12.0f + 2.0f * i, 0, -10})) << i;
    EXPECT_TRUE(Near(barrels[i]->Scale(), Vec3(kRowSize))) << i;
  }
  // Walked into, the middle barrel stops a body where it is drawn, grown to its size.
  const MeshRenderer& look = barrels[2]->Get<MeshRenderer>();
  const float drawn_near_side = -10 + look.mesh->GetBounds().min.z * kRowSize;
  Object& body = world.CreateObject("body");
  body.SetPosition({-8, 0, -14});
  body.Add<CharacterController>(kBodyRadius, 2).Move({0, 0, 4});
  EXPECT_NEAR(body.Position().z, drawn_near_side - kBodyRadius, 0.05f);

  ASSERT_GT(rocks.size(), 10u);
  float smallest = 1e9f, largest = 0;
  for (const Object* rock : rocks) {
    smallest = std::min(smallest, rock->Scale().x);
    largest = std::max(largest, rock->Scale().x);
  }
  EXPECT_GE(smallest, kRocksSize * 0.8f - 1e-3f);
  EXPECT_LE(largest, kRocksSize * 1.2f + 1e-3f);
  EXPECT_GT(largest - smallest, kRocksSize * 0.2f) << "scattered props differ in size";
}

TEST_F(StageFile, RefusesEachMistakeWithItsFileAndLine) {
  struct Case {
    std::string text;
    const char* problem;
    const char* at;  // what stands on the line of the mistake
  };
  const Case cases[] = {
      {AtTheTop("[dust_box]\nat = [-9.5, 2]\n", "dust_box = 5"), "\"dust_box\" must be a table",
       "dust_box = 5"},
      {AtTheTop("[entrance]\nat = [-0.5, -16]\n", "entrance = [1, 2]"),
       "\"entrance\" must be a table", "entrance ="},
      {AtTheTop("[[table]]\nat = [-8, -4.5]\n\n[[table]]\nat = [6, -4.5]\n", "table = 3"),
       "\"table\" must be a list of tables", "table = 3"},
      {AtTheTop("[[wall]]\n", "wall = [[1, 2], [3, 4]]"), "\"wall\" must be a list of tables",
       "wall ="},
      {Edited({{"[[wall]]\npoints", "[[no_wall]]\npoints"}}), "\"wall\" is missing", "# A fixture"},
      {Edited({{"[scenery]\nground", "[scenery]\nfloor"}}), "\"ground\" is missing", "[scenery]"},
      {Edited({{"start = [-1.5, -25]", "start = \"outside\""}}), "\"start\" must be [x, z]",
       "start ="},
      {Edited({{"worker_drop = [-9.5, 8.5]", "worker_drop = [1, 2, 3]"}}),
       "\"worker_drop\" must be [x, z]", "worker_drop ="},
      {Edited({{"home = [15, -56]", "home = [15, \"south\"]"}}), "\"home\" must be [x, z]",
       "home ="},
      {Edited({{"[-20.5, -12], [5.5, -26]]", "[-20.5, -12]]"}}), "\"tokens\" needs 4 points",
       "tokens ="},
      {Edited({{"queue = [[-0.5, 0.2], [-0.5, -11.5]]", "queue = [[-0.5, 0.2]]"}}),
       "\"queue\" needs 2 points", "queue ="},
      {Edited({{"fish = [[-20, 8], [-11.5, 19]]", "fish = 7"}}), "\"fish\" needs 2 points",
       "fish ="},
      {Edited({{"main = \"2F6FD0\"", "main = \"blue\""}}), "\"main\" must be a colour", "main ="},
      {Edited({{"main = \"2F6FD0\"", "main = 0x2F6FD0"}}), "\"main\" must be a text", "main ="},
      {Edited({{"[[office]]\nat = [6, 11]", "[[office]]\nat = [6, 11]\nturn = \"left\""}}),
       "\"turn\" must be a number", "turn ="},
      {Edited({{"look = \"brick\"", "look = \"marble\""}}), "\"look\" cannot be \"marble\"",
       "look ="},
      {Edited({{"look = \"brick\"", "shopkeeper_only = \"yes\""}}),
       "\"shopkeeper_only\" must be true or false", "shopkeeper_only ="},
      {Edited({{"{ kind = \"lamp\"", "{ kind = \"dragon\""}}), "\"kind\" cannot be \"dragon\"",
       "dragon"},
      {Edited({{"{ kind = \"lamp\", at = [[-9.3, 6.6]] }",
                "{ kind = \"rock\", on = \"sand\", every = 0.5 }"}}),
       "\"every\" must be at least 1", "every ="},
      {Edited({{"{ kind = \"lamp\", at = [[-9.3, 6.6]] }",
                "{ kind = \"duck\", at = [[-30, 0]], wander = 0 }"}}),
       "\"wander\" must be above 0", "wander ="},
      {Edited({{"{ kind = \"lamp\", at = [[-9.3, 6.6]] }",
                "{ kind = \"barrel\", at = [[-30, 0]], solid = 1 }"}}),
       "\"solid\" must be true or false", "solid ="},
      {Edited({{"{ kind = \"sea\" }",
                "{ kind = \"sea\", line = [[0, 0], [1, 1]], width = \"wide\" }"}}),
       "\"width\" must be a number", "width ="},
      {Edited({{"at = [-9.5, 2]", "at = [-9.5; 2]"}}), "", "at = [-9.5; 2]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    const std::string refusal = Refusal(c.text);
    EXPECT_THAT(refusal, HasSubstr(c.problem));
    EXPECT_THAT(refusal, StartsWith(fmt::format("{}:{}: ", kFixturePath, LineOf(c.text, c.at))));
  }
}

}  // namespace
}  // namespace tide
