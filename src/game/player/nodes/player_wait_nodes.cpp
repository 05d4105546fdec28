/*
 * Conditions that hold a sequence until the player has reached a level or a place.
 */
#include "game/player/nodes/player_wait_nodes.h"

#include "game/app/levels/level_system.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

void WaitUntilPlayerAtLevel::Describe(Fields& fields) {
    WaitUntilCondition::Describe(fields);
    fields("levelNo", levelNo);
}

std::string WaitUntilPlayerAtLevel::GetCompositeName() const {
    return fmt::format("{} {}", WaitUntilCondition::GetCompositeName(), levelNo);
}

bool WaitUntilPlayerAtLevel::Condition() {
    // Only the exact level counts: a wait for level 3 is not met at level 4.
    return LevelSystem::CurrentLevelNoStatic() == levelNo;
}

void WaitUntilPlayerIsInRange::Describe(Fields& fields) {
    WaitUntilCondition::Describe(fields);
    fields("source", source)("distance", distance);
}

bool WaitUntilPlayerIsInRange::Condition() {
    // The limit itself is within range, and height counts towards the distance too.
    return glm::distance(PlayerController::GetAgentPosition(), source->Position()) <= distance;
}

}  // namespace zarv
