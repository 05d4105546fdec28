/*
 * Checks how the player moves under the thumb, what holds or stops it, and where it stands after a
 * restart. Movement is measured as distance covered in game time; the restart tests place the
 * agent directly and compare where it wakes.
 */
#include "engine/navigation/navigation.h"
#include "game/app/events/hud_events.h"
#include "game/app/levels/level_system.h"
#include "support/player_test.h"

namespace zarv {
namespace {

using PlayerMovementTest = PlayerTest;

TEST_F(PlayerMovementTest, SwimsAtItsSpeedWhereTheThumbPointsAndStopsAtOnce) {
    StartInLagoon();
    SetStat(StatName::MoveSpeed, 6);
    for (const Vec2& push : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 1)}) {
        // The push's y becomes the world's z. Normalizing keeps the diagonal at 6 units a second
        // instead of about 8.5.
        const Vec3 direction = Normalized(Vec3(push.x, 0, push.y));
        Push(push);
        const Vec3 start = PlayerController::GetAgentPosition();
        Wait(1);
        EXPECT_LT(glm::distance(PlayerController::GetAgentPosition() - start, direction * 6.f), 0.15f);
        EXPECT_GT(glm::dot(PlayerController::GetPlayerGraphicTransform()->Forward(), direction), 0.95f);

        LetGo();
        const Vec3 stop = PlayerController::GetAgentPosition();
        Wait(1);
        EXPECT_EQ(PlayerController::GetAgentPosition(), stop);
        EXPECT_LT(FlatDistance(PlayerController::GetPlayerGraphicPosition(), stop), 0.01f);
    }
}

TEST_F(PlayerMovementTest, AQuestHintHoldsItStillAndTheGroundsEdgeStopsIt) {
    StartInLagoon();
    Push({1, 0});
    EventManager::HUD::OnQuestHintViewOpened.Invoke();
    const Vec3 held = PlayerController::GetAgentPosition();
    Wait(1);
    EXPECT_EQ(PlayerController::GetAgentPosition(), held);

    // The push was never let go, so closing the hint is enough to set the player moving again.
    EventManager::HUD::OnQuestHintViewClosed.Invoke();
    SetStat(StatName::MoveSpeed, 10);
    // Six seconds at speed 10 would cover 60 units, so only the edge can end the way near 39.5.
    Wait(6);
    EXPECT_NEAR(glm::distance(PlayerController::GetAgentPosition(), kLagoon), 39.5f, 0.4f);
}

TEST_F(PlayerMovementTest, WakesWhereItWasLastAllowedToBeSaved) {
    Start();
    const Vec3 spawn = FindInScenes<LevelSystem>()->GetCurrentLevelSpawnPosition();
    EXPECT_LT(glm::distance(PlayerController::GetAgentPosition(), spawn), 0.1f);

    const Vec3 nearby = Navigation::SamplePosition(spawn + Vec3(3, 0, 2), 3).value();
    Player().Agent().SetPosition(nearby);
    Restart();
    EXPECT_LT(glm::distance(PlayerController::GetAgentPosition(), nearby), 0.1f);

    // Saving is barred before the move, so the restart must bring back the earlier point and not
    // the spawn.
    Player().SetCanPositionSave(false);
    Player().Agent().SetPosition(spawn);
    Restart();
    EXPECT_LT(glm::distance(PlayerController::GetAgentPosition(), nearby), 0.1f);
}

TEST_F(PlayerMovementTest, ASavedPositionOffTheMeshGivesWayToTheLevelsStart) {
    StartInLagoon();
    // The player is still in the lagoon when the game restarts, and that place must not be
    // restored.
    Restart();
    const Vec3 spawn = FindInScenes<LevelSystem>()->GetCurrentLevelSpawnPosition();
    EXPECT_LT(glm::distance(PlayerController::GetAgentPosition(), spawn), 0.1f);
}

}  // namespace
}  // namespace zarv
