/*
 * Renders small scenes offscreen and checks the pixels, draw counts and atlas entries that result.
 * Place puts a tile in the scene and Spawn builds objects from JSON; Seen then captures a frame
 * and turns world points into channel letters to compare with a string. Drawing does not move the
 * clock, so a test about age or movement must call Frames or Seconds between draws. Screen size,
 * atmosphere and main camera are shared state, set by the fixture's constructor before a test body
 * runs.
 */
#include "engine/camera/camera.h"
#include "engine/input/screen.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/render/vignette.h"
#include "platform/hosts/offscreen_renderer.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// Two units across, facing up.
std::shared_ptr<Mesh> Tile(Color color) {
    auto mesh = std::make_shared<Mesh>();
    for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
        mesh->vertices.push_back({.position = corner, .color = color});
    }
    // The corners run clockwise seen from above, which makes the upper side the visible one: a
    // tile turned by 180 degrees reads as darkness in a test below.
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->ComputeBounds();
    return mesh;
}

/// Looks straight down on twenty units of clear, black water.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        Screen::SetSize({200, 200});
        // Fog begins at 50, far beyond the 10 units from camera to origin, and caustics have no
        // brightness, so neither disturbs the channels Seen reads.
        Atmosphere::Current() = {
            .fogColor = kBlack, .fogStart = 50, .fogEnd = 60, .deepColor = kBlack, .causticsBrightness = 0};
        // From a height of 10, a 90 degree view reaches 10 units to either side at y = 0. That is
        // 10 pixels per unit, so x = 3 lands 30 pixels right of the centre.
        Spawn(
            R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "components": {"Camera": {"lens": {"fieldOfView": 90}}}})");
        WriteContent("ui/halves.svg", R"(<svg width="8" height="8"><rect width="4" height="8" fill="#F00"/>
                                          <rect x="4" width="4" height="8" fill="#0F0"/></svg>)");
    }

    static MeshRenderer& Place(std::shared_ptr<const Mesh> mesh, Vec3 position) {
        Object& object = Object::Create("Thing");
        object.GetTransform().SetPosition(position);
        MeshRenderer& placed = object.Add<MeshRenderer>();
        placed.SetMesh(std::move(mesh));
        return placed;
    }

    /// Draws a frame and names what is seen at each point by its bright channels: "r", "gb", or "-" for darkness.
    std::string Seen(std::initializer_list<Vec3> points) {
        const Bitmap picture = renderer.Capture();
        std::string names;
        for (const Vec3& point : points) {
            const glm::ivec2 place(Camera::Main()->WorldToTouchPoint(point));
            std::string name;
            for (int channel = 0; channel < 3; ++channel) {
                // Bright means above 90 of 255, low enough that a half-transparent red over green,
                // about 128 in both, reads "rg".
                if (picture.At(place.x, place.y)[channel] > 90) name += "rgb"[channel];
            }
            names += (names.empty() ? "" : " ") + (name.empty() ? "-" : name);
        }
        return names;
    }

    OffscreenRenderer renderer;
};

TEST_F(DrawingTest, NothingIsMeshedOrRasterisedAndNoContextIsMadeUntilAFrameIsDrawn) {
    int meshings = 0;
    Place(nullptr, {0, 0, 0}).SetMeshSource([&] {
        // Counts the calls: frames without a draw must leave it at 0, and the second draw must
        // reuse the first one's mesh.
        ++meshings;
        return Tile(kRed);
    });
    Spawn(R"({"components": {"SpriteRenderer": {"sprite": "ui/halves"}}})");
    Frames(3);
    EXPECT_EQ(meshings, 0);
    EXPECT_TRUE(Atlas::Shared()->Entries().empty());
    EXPECT_FALSE(renderer.HasContext());

    renderer.Draw();
    renderer.Draw();
    EXPECT_EQ(meshings, 1);
    EXPECT_EQ(Atlas::Shared()->Entries().size(), 1u);
}

TEST_F(DrawingTest, MeshesShowWhereTheyStandNearestFirstAndOnlyWhileEnabled) {
    MeshRenderer& upper = Place(Tile(kRed), {3, 0.5f, 3});
    Place(Tile(kGreen), {3, 0, 3});
    // A scale of -1 reverses the winding of the triangles, yet the tile must stay visible. The
    // half turn on the next line really shows the underside, which must not.
    Place(Tile(kBlue), {-3, 0, 3}).GetTransform().SetLocalScale({-1, 1, 1});
    Place(Tile(kBlue), {3, 0, -3}).GetTransform().SetEulerAngles({180, 0, 0});
    EXPECT_EQ(Seen({{3, 0, 3}, {-3, 0, 3}, {3, 0, -3}}), "r b -");

    upper.SetColor(kWhite.WithAlpha(0.5f));
    EXPECT_EQ(Seen({{3, 0, 3}}), "rg");
    upper.SetEnabled(false);
    EXPECT_EQ(Seen({{3, 0, 3}}), "g");
}

TEST_F(DrawingTest, CopiesShareOneCallWhateverTheirMaterialsAndThoseOutOfSightCostNothing) {
    // The first frame draws the caustics' tile too, and the frames after it keep it while the clock stands still.
    renderer.Draw();
    const FrameStats empty = renderer.Draw();
    const auto tile = Tile(kRed);
    Place(tile, {-3, 0, 0});
    Place(tile, {0, 0, 0}).GetMaterial().recolor = kBlue;
    Place(tile, {3, 0, 0}).GetMaterial().SetColor(Material::kEmission, kGreen);
    // At x = 30 this tile is outside the 10 units in view, so three tiles of two triangles remain:
    // 6 more triangles in one more call.
    Place(tile, {30, 0, 0});
    EXPECT_EQ(Seen({{-3, 0, 0}, {0, 0, 0}, {3, 0, 0}}), "r b rg");
    EXPECT_EQ(renderer.Draw().drawCalls, empty.drawCalls + 1);
    EXPECT_EQ(renderer.Draw().triangles, empty.triangles + 6);
}

TEST_F(DrawingTest, BonesAndBlendShapesMoveAMeshEvenWhenItsObjectIsOutOfSight) {
    const auto mesh = Tile(kRed);
    // With an identity bind pose the vertices follow the bone directly, so the tile appears at the
    // bone's x = -3 although its object stands at 100.
    mesh->bindPoses = {Mat4(1)};
    mesh->blendShapes = {{std::vector(4, Vec3(0, 0, 8))}};
    mesh->ComputeBounds();
    Transform& bone = Object::Create("Bone").GetTransform();
    MeshRenderer& skin = Place(mesh, {100, 0, 0});
    skin.SetBones({bone});
    bone.SetPosition({-3, 0, 0});
    EXPECT_EQ(Seen({{-3, 0, 0}, {-3, 0, 4}}), "r -");
    // The weight is a percentage: 50 applies half the offset of 8, so the tile moves to z = 4,
    // covers 3 to 5 and leaves z = 0 dark.
    skin.SetBlendShapeWeight(0, 50);
    EXPECT_EQ(Seen({{-3, 0, 0}, {-3, 0, 4}}), "- r");
}

TEST_F(DrawingTest, AShadowDarkensTheFloorButNotWhatSwimsAndFogHidesTheFar) {
    Atmosphere::Current().sunDirection = {1, -1, 0};
    Place(Tile(kGreen), {0, -1.2f, 0}).GetTransform().SetLocalScale(Vec3(8));
    Place(Tile(kRed), {0, 1, 0}).SetShadow(1);
    const Bitmap picture = renderer.Capture();
    // Sunlight moves one unit sideways per unit down. From y = 1 to the floor is 2.2, so the
    // shadow centres on x = 2.2, and x = -2.2 is its unshaded mirror point, equally far from the
    // camera. Row 100 is where z = 0.
    const auto green = [&](float x) { return picture.At(Camera::Main()->WorldToTouchPoint({x, -1.2f, 0}).x, 100).g; };
    EXPECT_LT(green(2.2f), green(-2.2f) * 0.7f);
    EXPECT_EQ(Seen({{0.9f, 1, 0}}), "r");

    // Assigning a whole Atmosphere also resets the sun's direction set above. The tile is 9 units
    // from the camera, past the fog's end at 5.
    Atmosphere::Current() = {.fogColor = kBlue, .fogStart = 0, .fogEnd = 5, .causticsBrightness = 0};
    EXPECT_EQ(Seen({{0, 1, 0}}), "b");
}

TEST_F(DrawingTest, AShadowSparesWhatLiesOnTheFloorHoweverLowItLies) {
    Atmosphere::Current().sunDirection = {1, -1, 0};
    Place(Tile(kGreen), {0, -1.2f, 0}).GetTransform().SetLocalScale(Vec3(8));
    MeshRenderer& above = Place(Tile(kRed), {0, 1, 0});
    above.SetShadow(1);
    // This tile spans x = 1.7 to 2.7, inside the upper one's shadow, which at this height reaches
    // from 1.1 to 3.1.
    MeshRenderer& low = Place(Tile(kBlue), {2.2f, -1.1f, 0});
    low.SetShadow(1);
    low.GetTransform().SetLocalScale(Vec3(0.5f));
    const auto blue = [&] {
        const Bitmap picture = renderer.Capture();
        const glm::ivec2 place(Camera::Main()->WorldToTouchPoint({2.2f, -1.1f, 0}));
        return static_cast<int>(picture.At(place.x, place.y).b);
    };
    const int shaded = blue();
    above.SetEnabled(false);
    EXPECT_NEAR(shaded, blue(), 2);
}

TEST_F(DrawingTest, ASpriteFillsFromTheLeftAndItsArcOpensFromTheTop) {
    Material& material = Spawn(R"({"rotation": [90, 0, 0],
        "components": {"SpriteRenderer": {"sprite": "ui/halves", "size": [8, 8]}}})")
                             .Require<SpriteRenderer>()
                             .GetMaterial();
    const auto quarters = [&] { return Seen({{2, 0, 2}, {2, 0, -2}, {-2, 0, -2}, {-2, 0, 2}}); };
    EXPECT_EQ(quarters(), "g g r r");
    material.SetFloat(Material::kFill, 0.5f);
    EXPECT_EQ(quarters(), "- - r r");
    // Fill returns to 1 so that the arc alone hides anything. At 90 the upper left quarter is
    // gone: the opening grows anticlockwise from the top.
    material.SetFloat(Material::kFill, 1);
    material.SetFloat(Material::kArc, 90);
    EXPECT_EQ(quarters(), "g g r -");
    material.SetFloat(Material::kArc, 360);
    EXPECT_EQ(quarters(), "- - - -");
}

TEST_F(DrawingTest, ALineRepeatsAndScrollsItsTexture) {
    LineRenderer& line = Spawn(R"({"components": {"LineRenderer": {"positions": [[-4, 0, 0], [4, 0, 0]], "width": 1,
        "tileLength": 4, "material": {"texture": "ui/halves"}}}})")
                             .Require<LineRenderer>();
    const auto along = [&] { return Seen({{-3, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {3, 0, 0}, {5, 0, 0}}); };
    // Eight units of line hold two tiles of 4, with 2 units of red then 2 of green in each; x = 5
    // is past the end.
    EXPECT_EQ(along(), "r g r g -");
    // Seven whole tiles change nothing and the remaining half swaps the colours, so a negative
    // offset beyond one tile must wrap.
    line.GetMaterial().textureOffset.x = -7.5f;
    EXPECT_EQ(along(), "g r g r -");
}

TEST_F(DrawingTest, ATrailFadesAndAReusedOneDoesNotStreakFromItsLastPlace) {
    Object& fish = Spawn(R"({"components": {"TrailRenderer": {"width": 1, "seconds": 1, "color": "#00FF00"}}})");
    const auto swimTo = [&](float x) {
        fish.GetTransform().SetPosition({x, 0, 0});
        Frames(2);
    };
    swimTo(-4);
    swimTo(0);
    EXPECT_EQ(Seen({{-2, 0, 0}}), "g");
    Seconds(1.1);
    EXPECT_EQ(Seen({{-2, 0, 0}}), "-");
    // The object last stood at x = 0. If that point survived the switch off and on, swimming to 4
    // would streak across x = 2.
    fish.SetActive(false);
    fish.SetActive(true);
    swimTo(4);
    EXPECT_EQ(Seen({{2, 0, 0}}), "-");
}

TEST_F(DrawingTest, TheVignetteReddensTheCornersOnly) {
    Spawn(R"({"components": {"Vignette": {}}})").Require<Vignette>().SetIntensity(0.5f);
    EXPECT_EQ(Seen({{0, 0, 0}, {9.5f, 0, 9.5f}}), "- r");
}

TEST_F(DrawingTest, TheCausticsTileIsDrawnAnewThirtyTimesASecondOrForAnotherPattern) {
    const int withTile = renderer.Draw().drawCalls;
    // One frame of clock is too short for a new tile and two are enough; a draw without it costs
    // one call less.
    Frames(1);
    EXPECT_EQ(renderer.Draw().drawCalls, withTile - 1);
    Frames(1);
    EXPECT_EQ(renderer.Draw().drawCalls, withTile);
    // The clock stands still here, so the changed texture alone brings the tile back, and for a
    // single draw.
    Atmosphere::Current().causticsTexture = Sprite("ui/halves");
    EXPECT_EQ(renderer.Draw().drawCalls, withTile);
    EXPECT_EQ(renderer.Draw().drawCalls, withTile - 1);
}

TEST_F(DrawingTest, APortraitIsRenderedFromItsModelOnAClearBackground) {
    Spawn(
        R"({"rotation": [90, 0, 0], "components": {"SpriteRenderer": {"sprite": "portrait:creatures/crab", "size": [8, 8]}}})");
    renderer.Draw();
    const Bitmap& portrait = Atlas::Shared()->Entries().at(0).padded;
    const auto solid = std::ranges::count_if(portrait.pixels, [](Bitmap::Pixel pixel) { return pixel.a == 255; });
    EXPECT_GT(solid, std::ssize(portrait.pixels) / 10);
    EXPECT_EQ(portrait.At(0, 0).a, 0);
}

TEST_F(DrawingTest, OneRendererServesTheNextApplicationAtAnotherSize) {
    Spawn(R"({"rotation": [90, 0, 0], "components": {"SpriteRenderer": {"sprite": "ui/halves", "size": [8, 8]}}})");
    // Drawing before the restart makes the renderer carry a context and pictures from the first
    // application into the second.
    renderer.Draw();
    Restart();
    Screen::SetSize({64, 32});
    WriteContent("ui/blue.svg", R"(<svg width="8" height="8"><rect width="8" height="8" fill="#00F"/></svg>)");
    Spawn(R"({"canvas": 0, "children": [{"name": "Cover", "image": "ui/blue"}]})");
    Frames();
    const std::filesystem::path file = Application::DataFolder() / "shot.png";
    renderer.Screenshot(file);
    const Bitmap picture = Bitmap::FromPng(file);
    EXPECT_EQ(picture.width, 64);
    EXPECT_EQ(picture.At(32, 16), Bitmap::Pixel(0, 0, 255, 255));
    EXPECT_ANY_THROW(renderer.Screenshot(Application::DataFolder() / "no/such/folder.png"));
}

TEST_F(DrawingTest, ContentThatNamesAMissingPictureOrMaterialIsRefused) {
    for (const char* fields :
         {R"("sprite": "icons/nothing")", R"("sprite": "portrait:nothing")", R"("material": "nothing")"}) {
        // Doubled braces come out of fmt as single ones, which wraps the fields in the
        // SpriteRenderer object. Spawn itself must throw, before a frame is drawn.
        EXPECT_THROW(Spawn(fmt::format(R"({{"components": {{"SpriteRenderer": {{{}}}}}}})", fields)), ContentError)
            << fields;
    }
    WriteContent("materials/warning.json", R"({"color": "#FF0000"})");
    EXPECT_EQ(Spawn(R"({"components": {"SpriteRenderer": {"material": "warning"}}})").Require<Renderer>().GetColor(),
              kRed);
}

}  // namespace
}  // namespace zarv
