#include "engine/scene/object.h"
#include "game/economy/experience/experience_manager.h"
#include "game/progression/milestones/milestone_manager.h"
#include "game/progression/tasks/task_manager.h"
#include "game/shop/purchase/r_purchase.h"
#include "game/shop/purchase/r_purchase_manager.h"
#include "game/shop/store/shop_controller.h"
#include "support/player_test.h"

namespace zarv {
namespace {

/// A new game past its tutorial, at the first level, with the shop opening at the second.
class HudButtonsJourney : public PlayerTest {
protected:
    static void LevelUp() {
        ExperienceManager::Gain(static_cast<float>(ExperienceManager::GetCurrentAndMaxExp().second + 1), false);
    }
    static bool Shown(std::string_view name) { return OnScreen(name).has_value(); }
    static void Reenable() {
        auto* check = FindInScenes<CheckPurchaseAvailable>();
        check->SetEnabled(false);
        check->SetEnabled(true);
    }
};

TEST_F(HudButtonsJourney, TheShopsButtonComesWithTheStoreAndTheShopsLevelAndTheTasksButtonWithTheWeeksLists) {
    Start();
    ASSERT_TRUE(game->RunUntil([] { return RPurchase::IsInitialized(); }, 10));
    Wait(1);
    ASSERT_EQ(ExperienceManager::GetShowingLevel(), 1);
    // The game runs and the store has answered, but the first level keeps the shop shut, however often it is judged.
    EXPECT_FALSE(Shown("ShopButton"));
    Reenable();
    Wait(1);
    EXPECT_FALSE(Shown("ShopButton"));
    // The tasks' button follows the lists: it shows once they are made, and not before.
    EXPECT_EQ(Shown("TaskButton"), TaskManager::DidTasksCreated() && MilestoneManager::Injected());

    LevelUp();
    // The level-up screen, and whatever the new level brings.
    for (int shown = 0; shown < 10 && game->RunUntil([] { return Shown("Continue"); }, 5); ++shown) {
        Press("Continue");
        Wait(1);
    }
    CloseDealPanels();
    ASSERT_EQ(ExperienceManager::GetShowingLevel(), 2);
    ASSERT_TRUE(Shown("ShopButton"));
    Press("ShopButton");
    Wait(1);
    EXPECT_TRUE(FindInScenes<UIShopController>(Search::IncludeInactive)->IsShown());
    Press("Close");
    Wait(1);
    // Judged again, the second level keeps it.
    Reenable();
    Wait(1);
    EXPECT_TRUE(Shown("ShopButton"));
}

}  // namespace
}  // namespace zarv
