#include <filesystem>

#include "engine/camera/camera.h"
#include "engine/input/screen.h"
#include "engine/scene/application.h"
#include "engine/ui/world_label.h"
#include "game/player/controller/player_controller.h"
#include "support/journey.h"

namespace zarv {
namespace {

/// Where a grown creature wakes, and what stands beside it there that the player comes back for: at level 15 Old
/// Ripjaws, whose quest is under way, a few steps from where the creature hands in.
struct Stage {
    std::string_view save;
    std::string_view what;
    glm::ivec2 window;
};

class AGrownCreature : public Journey, public testing::WithParamInterface<Stage> {};

/// The ring of the creature's body on the screen: the body's own keep-out, which grows with it.
std::pair<Vec2, float> BodyOnScreen() {
    const Camera& camera = *Camera::Main();
    const Transform& hero = FindAllInScenes<PlayerController>().at(0)->GetTransform();
    for (const LabelKeepOut* keepOut : FindAllInScenes<LabelKeepOut>()) {
        const Transform& body = keepOut->GetTransform();
        if (body.GetObject().Name() != "Body" || !body.IsUnder(hero)) continue;
        const Vec2 centre = Screen::Flip(camera.WorldToScreenPoint(body.Position()));
        const Vec3 edge = body.Position() + camera.GetTransform().Right() * keepOut->Radius() * body.WorldScale().x;
        return {centre, glm::distance(Screen::Flip(camera.WorldToScreenPoint(edge)), centre)};
    }
    ADD_FAILURE() << "the creature has no body";
    return {};
}

// The camera draws back as the creature outgrows it: what the player must find beside it stands within the
// screen, clear of the HUD's edges, and not under the creature's body.
TEST_P(AGrownCreature, KeepsWhatItMustFindInViewBesideItsBody) {
    const Stage& stage = GetParam();
    options.size = stage.window;
    const auto project = std::filesystem::canonical(Application::ShippedContentFolder()).parent_path();
    std::filesystem::copy(project / "tests/journeys/sturdiness/saves" / stage.save, dataFolder.Path());
    Start();
    CloseDealPanels();
    Wait(1);

    std::vector<Transform*> found = FindAllInScenes<Transform>();
    std::erase_if(found, [&](const Transform* each) { return each->GetObject().Path() != stage.what; });
    ASSERT_EQ(found.size(), 1U) << stage.what;
    const Vec2 seen = Screen::Flip(Camera::Main()->WorldToScreenPoint(found[0]->Position()));
    const Vec2 size = Screen::Size();
    // The top and bottom fifths hold the HUD's bars and buttons, which would hide it as surely as the body.
    EXPECT_TRUE(seen.x > 0 && seen.x < size.x && seen.y > size.y / 5 && seen.y < size.y * 4 / 5)
        << stage.what << " at " << seen.x << ", " << seen.y;
    const auto [centre, radius] = BodyOnScreen();
    EXPECT_GT(glm::distance(seen, centre), radius) << stage.what << " lies under the body, " << radius << " px round";
}

INSTANTIATE_TEST_SUITE_P(TopLevels, AGrownCreature,
                         testing::Values(Stage{"throne", "Level2/Quests/Ripjaws", {540, 960}},
                                         Stage{"throne", "Level2/Quests/Ripjaws", {1280, 720}}),
                         [](const auto& info) {
                             return fmt::format("{}At{}x{}", info.param.save, info.param.window.x, info.param.window.y);
                         });

}  // namespace
}  // namespace zarv
