#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_view.h"
#include "engine/ui/world_label.h"
#include "game/economy/temperature/cooler_manager.h"
#include "game/economy/temperature/temperature_manager.h"

#include "game/hud/banners/lava_info_text_ui.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

/// The Cinder Flats, the first lava field, reached by the elevator.
class Lava : public DeepSeaTest {
protected:
    static constexpr Vec3 kCinders{952, -20, -58};
    /// Hot water, out of the cooler's first reach.
    static constexpr Vec3 kHotEdge{960, -20, -72};

    static TemperatureManager& Heat() { return *FindInScenes<TemperatureManager>(Search::IncludeInactive); }
    static CoolerManager& Cooler() {
        for (CoolerManager* cooler : FindAllInScenes<CoolerManager>(Search::IncludeInactive)) {
            if (glm::distance(cooler->GetTransform().Position(), kCinders) < 8) return *cooler;
        }
        throw std::runtime_error("no cooler in the Cinder Flats");
    }
};

TEST_F(Lava, HeatWeakensTheCreatureUntilACoolerIsBoughtUpAndTheLessonStaysLearnt) {
    StartInTheDeepSea();
    WarpTo(kHotEdge);
    Wait(20);
    EXPECT_EQ(TemperatureManager::StatFactor(), 1) << "no heat before the lesson";

    // The way in from the Hearth passes the lesson.
    WarpTo(kCinders + Vec3(16, 0, 19));
    WarpTo(kHotEdge);
    Wait(25);
    EXPECT_EQ(Heat().Level().currentLevel, 2) << "the field's water goes no hotter than level 2";
    EXPECT_LT(TemperatureManager::StatFactor(), 0.7);
    EXPECT_TRUE(OnScreen("Temperature/View/Degrees")) << "the heat panel is up";

    Earn(CurrencyType::c_deep_bone, 12000);
    WarpTo(Cooler().GetTransform().Position() + Vec3(0, 0, -4));
    Press("Buy");
    Wait(0.5);
    Press("Buy");
    Wait(0.5);
    EXPECT_EQ(Cooler().CurrentLevel(), 2);
    EXPECT_EQ(Wallet(CurrencyType::c_deep_bone), 12000 - 2500 - 9000);

    WarpTo(Cooler().GetTransform().Position() + Vec3(3, 0, 3));
    Wait(90);
    EXPECT_EQ(Heat().Level().currentLevel, 0);
    EXPECT_EQ(TemperatureManager::StatFactor(), 1) << "the cooler's water drains the heat away";

    Restart();
    Wait(1);
    EXPECT_EQ(Cooler().CurrentLevel(), 2);
    WarpTo(kHotEdge);
    Wait(25);
    EXPECT_LT(TemperatureManager::StatFactor(), 1) << "a finished lesson is not asked for again";
}

TEST_F(Lava, OutOfTheLavaTheCreatureCoolsRightDownToFullStrength) {
    StartInTheDeepSea();
    WarpTo(kCinders + Vec3(16, 0, 19));
    WarpTo(kHotEdge);
    Wait(25);
    ASSERT_EQ(Heat().Level().currentLevel, 2);

    // Each level down starts just short of full, which must not be taken for the settled gauge of cool water.
    WarpTo(FindInScenes<SubmarineElevatorSystem>()->DownDockPosition() + Vec3(-12, 0, 0));
    Wait(120);
    EXPECT_EQ(Heat().Level().currentLevel, 0);
    EXPECT_EQ(Heat().Level().currentCoolingAmount, 0);
    EXPECT_EQ(TemperatureManager::StatFactor(), 1);
}

TEST_F(Lava, TheHeatsWarningIsKeptClearOfWorldLabelsWhileItShows) {
    StartInTheDeepSea();
    const Transform& banner =
        *FindInScenes<LavaInfoTextUI>(Search::IncludeInactive)->GetTransform().FindDescendant("Warning");
    // The words stand on a band, which is what labels keep off; the group above both fades them.
    const Transform* band = banner.FindDescendant("Plate");
    ASSERT_TRUE(banner.Find<CanvasGroup>() && band && band->Find<KeepClear>());
    const UiView& hud = *banner.GetObject().FindInParents<UiView>();
    const auto shows = [&] {
        return banner.GetObject().ActiveInHierarchy() && banner.Find<CanvasGroup>()->Alpha() > 0;
    };
    const auto keptClear = [&] { return !band->Find<KeepClear>()->OnScreen().Empty(); };

    WarpTo(kCinders + Vec3(16, 0, 19));
    WarpTo(kHotEdge);
    // The lesson's own scene hides the HUD; the warnings after it come over play.
    ASSERT_TRUE(game->RunUntil([&] { return hud.IsShown() && banner.Find<CanvasGroup>()->Alpha() > 0.9f; }, 60));
    EXPECT_TRUE(keptClear()) << "labels are pushed off the words while they are read";
    ASSERT_TRUE(game->RunUntil([&] { return !shows(); }, 10));
    EXPECT_FALSE(keptClear()) << "and have the place back once they have faded";
}

}  // namespace
}  // namespace zarv
