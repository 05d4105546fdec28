/*
 * Loads two small level scenes through LevelSystem and checks when the second one, the deep sea,
 * is shown, and what the current level decides. The fixture writes the scenes before the system is
 * made, and the player's stored level has to be set before loading, because visibility is worked
 * out from it.
 */
#include "game/app/levels/level_system.h"
#include "engine/scene/scene.h"
#include "game/app/events/player_events.h"
#include "game/app/shell_test.h"
#include "game/framework/project_properties.h"

namespace zarv {

namespace {

class Levels : public ShellTest {
protected:
    Levels() {
        for (const int number : {1, 2}) {
            // The base stands at x 100 in Level1 and at x 200 in Level2, so a position tells which
            // level it came from.
            WriteContent(fmt::format("scenes/Level{}.json", number), fmt::format(R"({{"objects": [{{"name": "Sky"}},
                {{"name": "Sea", "components": {{"Level": {{"playerStartPosition": "Base", "playerTutorialStartPosition": "."}}}},
                  "children": [{{"name": "Base", "position": [{}, 0, 0], "components": {{"BaseManager": {{}}}}}}]}}]}})",
                                                                                 number * 100));
        }
    }

    LevelSystem& LoadAtLevel(int level) {
        Get<RDataExperience>().GetLevel()->level = level;
        auto& levels = Make<LevelSystem>();
        EXPECT_TRUE(RunUntil(&LevelSystem::IsAllLevelLoaded));
        // Loaded levels do not yet mean a running system: the flag is still false here and turns
        // true once a frame has passed.
        EXPECT_FALSE(GlobalProjectProperties::SystemUpAndRunning());
        Frames();
        EXPECT_TRUE(GlobalProjectProperties::SystemUpAndRunning());
        return levels;
    }

    static bool DeepSeaShown() { return LevelSystem::GetLevelDirectly(2)->levelGo->ActiveSelf(); }
};

TEST_F(Levels, TheDeepSeaIsHiddenUntilLevelSix) {
    LoadAtLevel(4);
    for (const int level : {5, 6}) {
        // The check comes before the change, so the two passes look at levels 4 and 5, and the
        // check after the loop looks at 6.
        EXPECT_FALSE(DeepSeaShown());
        Get<RDataExperience>().GetLevel()->level = level;
        EventManager::Player::OnLevelIncreased.Invoke();
    }
    EXPECT_TRUE(DeepSeaShown());
}

TEST_F(Levels, TheCurrentLevelGivesTheSpawnPositionAndTakesNewObjects) {
    LevelSystem& levels = LoadAtLevel(6);
    EXPECT_TRUE(DeepSeaShown());
    // The static transform gives Level2's base while level 1 is current, so it is no substitute
    // for asking the level system for the spawn position.
    EXPECT_EQ(BaseManager::GetStaticTransform()->Position().x, 200);
    EXPECT_EQ(levels.GetCurrentLevelSpawnPosition().x, 100);
    EXPECT_EQ(levels.GetLevel(3), nullptr);

    levels.SetLevelNo(2);
    EXPECT_EQ(levels.GetCurrentLevelSpawnPosition().x, 200);
    EXPECT_EQ(Get<RDataLevel>().GetLevelNo(), 2);
    EXPECT_EQ(Object::Create("Bubble").GetScene().Name(), "Level2");
}

}  // namespace

}  // namespace zarv
