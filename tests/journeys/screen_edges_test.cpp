#include <filesystem>

#include "engine/camera/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "game/app/events/task_events.h"
#include "game/buildings/market/black_market_building.h"
#include "game/progression/indicators/base_indicator.h"
#include "game/progression/tasks/task_manager.h"
#include "game/puzzles/pieces/puzzle_hud_controller.h"
#include "support/rocket_test.h"

// What a player must press or read is whole on the screen and under nothing: the screen's edge cuts no button or
// plate, and no banner, button or badge lies over another thing that is pressed or read.
namespace zarv {
namespace {

constexpr glm::ivec2 kPortrait{540, 960};
constexpr glm::ivec2 kLandscape{1280, 720};

/// Less than this shared, each way, is two edges that touch rather than two things on top of each other.
constexpr float kSliver = 2;
/// The screen's reading gives only the part of a thing within it: a thing that reaches this near an edge is cut by it,
/// where the world's labels keep a margin from every edge.
constexpr float kAtTheEdge = 0.5f;

bool Overlap(const Rect& first, const Rect& second) {
    const Rect shared = first.Intersection(second);
    return shared.Width() > kSliver && shared.Height() > kSliver;
}

bool IsInTheWorld(const ScreenItem& item) {
    const Canvas* canvas = item.object->GetTransform().FindInParents<Canvas>();
    return canvas && canvas->IsInWorld();
}

/// The pressable things and the texts that the screen's edge cuts, leaving out what spans the screen one way or the
/// other, as a dim behind a panel does.
std::vector<std::string> CutByTheEdge() {
    const Vec2 screen(Screen::Size());
    std::vector<std::string> cut;
    for (const ScreenItem& item : QueryScreen()) {
        if (!item.pressable && item.text.empty()) continue;
        const Rect& at = item.pixels;
        if (at.Width() >= screen.x - 1 || at.Height() >= screen.y - 1) continue;
        if (at.min.x < kAtTheEdge || at.min.y < kAtTheEdge || at.max.x > screen.x - kAtTheEdge ||
            at.max.y > screen.y - kAtTheEdge) {
            cut.push_back(fmt::format("{} \"{}\" [{:.0f} {:.0f} {:.0f} {:.0f}]", item.path, item.text, at.min.x,
                                      at.min.y, at.max.x, at.max.y));
        }
    }
    return cut;
}

/// A sprite of the world that faces the camera, as the screen shows it: a square as wide as it is drawn.
Rect SpriteOnScreen(const SpriteRenderer& sprite) {
    const Camera& camera = *Camera::Main();
    const Transform& at = sprite.GetTransform();
    const Vec2 center = camera.WorldToTouchPoint(at.Position());
    const Vec2 edge = camera.WorldToTouchPoint(at.Position() + camera.GetTransform().Right() * sprite.Size().x / 2.f *
                                                                   at.WorldScale().x);
    const float radius = glm::distance(center, edge);
    return {center - Vec2(radius), center + Vec2(radius)};
}

class ScreenEdges : public RocketTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    ScreenEdges() { options.size = GetParam(); }

    void StartAtTheStage(const char* stage) {
        const auto project = std::filesystem::canonical(Application::ShippedContentFolder()).parent_path();
        std::filesystem::copy(
            project / "tests/journeys/sturdiness/saves" / stage, dataFolder.Path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        options.now = DateTime::Parse("2027-03-02 10:00:00");
        Start();
        CloseDealPanels();
    }

    static void FinishATask() {
        ASSERT_FALSE(TaskManager::GetDailyTasks().empty());
        EventManager::Task::OnTaskCompleted.Invoke(*TaskManager::GetDailyTasks().front());
    }
};

// Each control panel of the rocket yard is seen from its own camera, with its neighbours' plates at the sides and its
// button below: whatever of them is drawn is drawn whole, and so is the screen that the button opens.
TEST_P(ScreenEdges, TheRocketYardCutsNoButtonOrPlate) {
    StartAtSubQuest(0);
    for (int position = 0; position < static_cast<int>(Rocket().Panels().size()); ++position) {
        SCOPED_TRACE(position);
        VisitPanel(position);
        Wait(1);
        EXPECT_THAT(CutByTheEdge(), testing::IsEmpty()) << "at the panel";
    }
    OpenRepairPanel();
    EXPECT_TRUE(OnScreen("Buttons/Repair"));
    EXPECT_THAT(CutByTheEdge(), testing::IsEmpty()) << "on its screen";
}

// At a jigsaw the creature stops before the board and its button comes up below it; the home arrow points the way
// back from the far side of the area, and stays in sight beside the button, whichever way home lies.
TEST_P(ScreenEdges, TheJigsawsButtonLeavesTheHomeArrowInSight) {
    StartAtTheStage("middle");
    const SpriteRenderer* medal = nullptr;
    for (SpriteRenderer* sprite : FindAllInScenes<SpriteRenderer>()) {
        if (sprite->GetObject().Name() == "Home" && sprite->GetTransform().FindInParents<BaseIndicator>())
            medal = sprite;
    }
    ASSERT_TRUE(medal);
    int looked = 0;
    std::vector<Vec3> sites;
    for (const PuzzleHUDControllerBase* site : FindAllInScenes<PuzzleHUDControllerBase>())
        sites.push_back(site->GetTransform().Position());
    for (const Vec3& site : sites) {
        WarpTo(site);
        Wait(1.5);
        const std::optional<ScreenItem> button = OnScreen("WorldButton/Button");
        if (!button || !medal->IsActiveAndEnabled()) continue;
        ++looked;
        const Rect home = SpriteOnScreen(*medal);
        EXPECT_FALSE(Overlap(button->pixels, home))
            << button->path << " [" << button->pixels.min.x << " " << button->pixels.min.y << "] over the medal at ["
            << home.min.x << " " << home.min.y << "]";
    }
    EXPECT_GE(looked, 2) << "the jigsaws' buttons and the home arrow were seen together";
}

// The banner of a finished task drops in over the game, clear of the health bar and the HUD's buttons; while a
// panel is open it waits, and one opened under it puts it away at once, so that it never lies over a panel's tabs.
TEST_P(ScreenEdges, TheTaskBannerLiesOverNoBarButtonOrPanel) {
    StartAtTheStage("story");
    FinishATask();
    ASSERT_TRUE(game->RunUntil([] { return OnScreen("TASK COMPLETE!").has_value(); }, 5));
    Wait(0.6);
    const Rect banner = OnScreen("TaskComplete/Banner")->pixels;
    for (const ScreenItem& item : QueryScreen()) {
        if (IsInTheWorld(item) || item.path.find("TaskComplete/") != std::string::npos) continue;
        if (item.pressable || item.path.ends_with("HealthBar")) {
            EXPECT_FALSE(Overlap(item.pixels, banner)) << item.path << " under the banner";
        }
    }

    const BlackMarketController& market = *FindInScenes<BlackMarketController>();
    WarpTo(market.GetTransform().Position() + Vec3(0, 0, -6));
    WarpTo(market.GetTransform().Position());
    Press("BlackMarket/WorldButton/Button");
    EXPECT_TRUE(game->RunUntil([] { return !OnScreen("TASK COMPLETE!"); }, 0.1)) << "the banner goes as it opens";
    ASSERT_TRUE(OnScreen("ClawsTab"));
    FinishATask();
    for (double waited = 0; waited < 5; waited += 0.1) {
        Wait(0.1);
        ASSERT_FALSE(OnScreen("TASK COMPLETE!")) << "over the open panel at " << waited << " s";
    }
    Press("MarketPanel/Body/Panel/Close");
    EXPECT_TRUE(game->RunUntil([] { return OnScreen("TASK COMPLETE!").has_value(); }, 5))
        << "named once the panel is put away";
}

// The shop's tabs stand side by side, each with a lock while it is closed and a badge on its corner while a gift
// waits there: no tab's badge lies on its neighbour's lock, whichever of them shows.
TEST_P(ScreenEdges, NoShopTabsBadgeLiesOnItsNeighboursLock) {
    StartAtTheStage("early");
    Press("ShopButton");
    Wait(1);
    constexpr std::array<std::string_view, 3> kTabs{"Main", "Coral", "Deep"};
    for (const std::string_view tab : kTabs) {
        for (const char* mark : {"Badge", "Lock"}) {
            OnScreen(fmt::format("Tabs/{}", tab))
                ->object->GetTransform()
                .FindDescendant(mark)
                ->GetObject()
                .SetActive(true);
        }
    }
    Wait(0.1);
    for (std::size_t left = 0; left + 1 < kTabs.size(); ++left) {
        const std::optional<ScreenItem> badge = OnScreen(fmt::format("Tabs/{}/Badge", kTabs[left]));
        const std::optional<ScreenItem> lock = OnScreen(fmt::format("Tabs/{}/Lock", kTabs[left + 1]));
        ASSERT_TRUE(badge && lock) << kTabs[left];
        EXPECT_FALSE(Overlap(badge->pixels, lock->pixels)) << kTabs[left] << "'s badge on " << kTabs[left + 1];
    }
    EXPECT_THAT(CutByTheEdge(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenEdges, testing::Values(kPortrait, kLandscape),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace zarv
