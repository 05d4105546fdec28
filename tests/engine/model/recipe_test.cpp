/*
 * Writes small recipes as JSON, loads them and measures the meshes that come out. Solids and paint
 * are judged by summing over triangles, which gives volume and area without fixing how a shape is
 * cut up. Other tests follow parameters from a species through its plan into the shapes, match the
 * message of each refused recipe, and look at the child objects that parts turn into. The last one
 * loads the creature models themselves and counts their triangles.
 */
#include "engine/model/recipe.h"

#include <cctype>

#include "engine/model/model.h"
#include "game/vocabulary/enemy_type.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Recipes : public EngineTest {
protected:
    // Every call writes under a new address (trial1, trial2 and so on), so no recipe replaces an
    // earlier one. The reference returned relies on the loaded recipe keeping its mesh.
    const Mesh& MeshOf(const std::string& json) {
        const std::string address = fmt::format("trial{}", ++count);
        WriteContent(fmt::format("models/{}.json", address), json);
        return *Recipe::Load(address).WholeMesh();
    }

    const Mesh& MeshOfShape(const std::string& shape) { return MeshOf(fmt::format(R"({{"shapes": [{}]}})", shape)); }

    int count = 0;
};

// Calls visit with the first corner of each triangle and a vector along the face the winding
// gives, as long as the triangle's area: half the cross product of two edges. The index count must
// be a multiple of three.
template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const Vertex& corner = mesh.vertices[mesh.indices[first]];
        visit(corner, glm::cross(mesh.vertices[mesh.indices[first + 1]].position - corner.position,
                                 mesh.vertices[mesh.indices[first + 2]].position - corner.position) /
                          2.0f);
    }
}

TEST_F(Recipes, SolidsAreClosedAndFaceOutwardHoweverTheyAreDrawn) {
    // Expected volumes follow from plain geometry. The mirrored box has volume 1 and is doubled by
    // the mirror, tripled by radial and doubled by repeat, which makes 12. A fin over a triangle
    // of area 3 holds 1, a third of what a slab of that thickness would. Outlines and lofts appear
    // in both directions, and one box has a negative scale, because none of these may turn the
    // surface inside out.
    const struct {
        const char* shape;
        float volume;
    } cases[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": [1, 2, 3], "scale": [-1, 1, 1])", 6},
        {R"("box": 1, "at": [2, 0, 0], "mirror": true, "radial": 3, "repeat": 2, "step": [0, 2, 0])", 12},
        {R"("box": 2, "round": 0.05)", 7.97f},
        {R"("ball": [1, 2, 1], "sides": 48)", 8.38f},
        {R"("loft": [[0, 1, 2, 0], [3, 1, 2, 0]], "sides": 48)", 18.85f},
        {R"("loft": [[3, 1, 2, 0], [0, 1, 2, 0]], "sides": 48)", 18.85f},
        {R"("tube": [[0, 0, 0, 1], [2, 0, 0, 1]], "sides": 48)", 6.28f},
        {R"("tube": [[0, 0, 0, 1], [0, 3, 0, 0]], "sides": 48, "rings": 5)", 3.14f},
        {R"("lathe": [[0, 3], [1, 0]], "sides": 48)", 3.14f},
        {R"("ring": [2, 0.5], "sides": 32, "rings": 48)", 9.87f},
        {R"("slab": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "thickness": 1)", 3},
        {R"("slab": [[1, 1], [2, 1], [2, 0], [0, 0], [0, 2], [1, 2]], "thickness": 1)", 3},
        {R"("fin": [[0, 0], [3, 0], [0, 2]], "thickness": 1)", 1},
        {R"("fin": [[0, 0], [0, 2], [3, 0]], "thickness": 1)", 1},
    };
    for (const auto& [shape, expected] : cases) {
        SCOPED_TRACE(shape);
        // Measured from a far point, the volume comes out wrong if there is any hole.
        const Vec3 farPoint(7, 11, 13);
        float volume = 0;
        ForEachTriangle(MeshOfShape(fmt::format("{{{}}}", shape)), [&](const Vertex& corner, Vec3 area) {
            // Each triangle spans a tetrahedron with the far point, and the signed volumes add up
            // to that of the solid. A surface facing inward would make the sum negative.
            volume += glm::dot(corner.position - farPoint, area) / 3;
            // The small negative bound lets triangles without area pass, since their product is 0.
            EXPECT_GT(glm::dot(corner.normal, area), -1e-4f);
        });
        // Round shapes are made of flat sides and fall a little short: a circle of radius 1 with
        // 48 sides covers 3.133 instead of 3.142.
        EXPECT_NEAR(volume, expected, expected * 0.02f);
    }
}

TEST_F(Recipes, BandsCoverExactlyTheirRangesAndLoseNoSurface) {
    // The bands lie at -1 to -0.75 and, one further on, at 0 to 0.25. Each wraps a girth of 4 over
    // a length of 0.25, so together they paint an area of 2 out of 2 * 1 + 4 * 4 = 18.
    const Mesh& mesh = MeshOfShape(R"({"box": [1, 1, 4], "color": "#000000",
        "paint": [{"axis": "Z", "band": [-1, -0.75], "every": 1, "count": 2, "color": "#FF0000"}]})");
    float painted = 0;
    float total = 0;
    ForEachTriangle(mesh, [&](const Vertex& corner, Vec3 area) {
        // The first corner's colour stands for the whole triangle, so the sum is exact only if
        // triangles are cut at the edges of the bands.
        painted += corner.color.r * glm::length(area);
        total += glm::length(area);
    });
    EXPECT_NEAR(painted, 2, 1e-3);
    EXPECT_NEAR(total, 18, 1e-3);
}

TEST_F(Recipes, ASpeciesSetsItsPlansParametersAndAddsToItsShapes) {
    WriteContent("models/spike.json", R"({"params": {"long": 1}, "shapes": [{"box": [1, 1, "$long"]}]})");
    WriteContent("models/plan.json",
                 R"({"params": {"width": 1, "fins": "$back", "back": "#FF0000", "hat": true, "coats": []},
        "shapes": [{"box": ["=2 * (width + 1) - -1", 1, 1], "color": "$fins", "paint": ["$coats"]},
                   {"when": "$hat", "box": [1, 50, 1]}]})");
    const Mesh& mesh = MeshOf(R"({"extends": "plan", "scale": 2,
        "with": {"width": 3, "back": "#00FF00", "hat": false, "coats": [{"glow": 1}, {"sway": 1}]},
        "shapes": [{"use": "spike", "with": {"long": "=width * 2"}}]})");

    // Extents are half sizes. With width 3 the plan's box is 2 * 4 + 1 = 9 long, and scale 2 makes
    // it 18. The spike is 6 deep, so 12 when scaled. Had the hat been kept, y would be 50.
    EXPECT_EQ(mesh.extents, Vec3(9, 1, 6));
    // The default of fins refers to back, so it must be worked out after the species has replaced
    // back.
    EXPECT_EQ(mesh.vertices.front().color, Color::Hex(0x00FF00));
    EXPECT_EQ(mesh.vertices.front().emissive, 1);
    EXPECT_EQ(mesh.vertices.front().sway, 1);
}

TEST_F(Recipes, ABrokenRecipeIsRefusedWithItsFileAndItsFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shapes": [{"ball": 1, "colour": "#FFFFFF"}]})", "colour"},
        {R"({"shapes": [{"ball": 1, "box": 1}]})", "exactly one"},
        {R"({"shapes": [{"group": [{"tube": [[0, 0, 0, 1]]}]}]})", "two points"},
        {R"({"shapes": [{"group": [{"ball": 1, "part": "Eye"}]}]})", "inside a group"},
        {R"({"shapes": [{"ball": "$size"}]})", "size"},
        {R"({"shapes": [{"ball": "=2 * (1"}]})", "2 * (1"},
        {R"({"extends": "plans/fish", "with": {"widht": 1}})", "widht"},
        {R"({"extends": "broken"})", "itself"},
        {R"({"shapes": [{"use": "broken"}]})", "itself"},
        {R"({"params": {"size": "=size"}, "shapes": [{"ball": "$size"}]})", "itself"},
    };
    for (const auto& [json, fault] : cases) {
        // The cases share one file, so a refused recipe must not be remembered, or the next Load
        // would miss the new text. Two of them also refer to this address to form a circle.
        WriteContent("models/broken.json", json);
        EXPECT_THAT([] { Recipe::Load("broken"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("models/broken.json"), HasSubstr(fault))))
            << json;
    }
}

TEST_F(Recipes, PartsBecomeChildrenThatTurnAboutTheirPivotsAndCopiesShareMeshes) {
    WriteContent("models/hut.json", R"({"scale": 2, "shapes": [{"box": 1},
        {"part": "Door", "at": [1, 0, 0], "group": [{"box": 1, "at": [0.5, 0, 0]}]},
        {"part": "Flag", "ball": 1}]})");
    Object& hut = Spawn(R"({"model": "hut", "children": [{"name": "Flag", "active": false}]})");
    Object& copy = Instantiate(hut);

    // The hut already had a Flag child, which the part takes over instead of adding a second, and
    // copying the hut adds no parts again.
    ASSERT_EQ(copy.GetTransform().ChildCount(), 2);
    const Transform& door = *copy.GetTransform().FindChild("Door");
    EXPECT_EQ(door.LocalPosition(), Vec3(2, 0, 0));
    // The mesh is measured from the door's pivot: 0.5 scaled by 2, without the pivot's own offset.
    EXPECT_EQ(door.Find<Model>()->GetMesh()->bounds.center, Vec3(1, 0, 0));
    EXPECT_EQ(copy.Find<Model>()->GetMesh()->extents, Vec3(1));
    EXPECT_EQ(copy.Find<Model>()->GetMesh(), hut.Find<Model>()->GetMesh());

    const Transform& flag = *copy.GetTransform().FindChild("Flag");
    EXPECT_FALSE(flag.GetObject().ActiveSelf());
    EXPECT_NE(flag.Find<Model>(), nullptr);
}

TEST_F(Recipes, EveryPreyOfTheCoralSeaHasAModelWithinItsBudget) {
    for (int type = static_cast<int>(EnemyType::Bass); type < static_cast<int>(EnemyType::Boss); ++type) {
        std::string address = "creatures/";
        for (const char letter : EnumName(static_cast<EnemyType>(type))) {
            // A word break goes before a capital unless it follows the slash, so a name such as
            // SeaHorse would give creatures/sea_horse.
            if (std::isupper(letter) && std::isalnum(address.back())) address += '_';
            address += static_cast<char>(std::tolower(letter));
        }
        EXPECT_LE(Recipe::Load(address).WholeMesh()->TriangleCount(), 700) << address;
    }
}

}  // namespace
}  // namespace zarv
