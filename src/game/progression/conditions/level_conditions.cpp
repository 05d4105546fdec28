/*
 * Ties each level condition to the event that can change its answer and to the source its level is
 * read from. Construct and Dispose add and remove the listener as a pair; between them each
 * level-up event leads to OnLevelIncreased, which compares CurrentLevel() with requirmentLevel
 * again.
 */
#include "game/progression/conditions/level_conditions.h"

#include "game/app/events/player_events.h"
#include "game/economy/experience/experience_manager.h"
#include "game/economy/market/b_market_bus_system.h"
#include "game/economy/market/black_market_manager.h"

namespace zarv {

void LevelCondition::Describe(Fields& fields) {
    Condition::Describe(fields);
    fields("requirmentLevel", requirmentLevel);
}

void ShownLevelCondition::Construct() {
    EventManager::Player::OnLevelIncreased.Add(this, &ShownLevelCondition::OnLevelIncreased);
}

void ShownLevelCondition::Dispose() {
    EventManager::Player::OnLevelIncreased.RemoveAll(this);
}

int ShownLevelCondition::CurrentLevel() const {
    return ExperienceManager::GetShowingLevel();
}

void BlackMarketLevelCondition::Construct() {
    BMarketBusSystem::OnBlackMarketLevelUp.Add(this, &BlackMarketLevelCondition::OnLevelIncreased);
}

void BlackMarketLevelCondition::Dispose() {
    BMarketBusSystem::OnBlackMarketLevelUp.RemoveAll(this);
}

// Counted from 0: with requirmentLevel 2 the condition is met at a value of 2, while Requirement()
// writes "3".
int BlackMarketLevelCondition::CurrentLevel() const {
    return BlackMarketManager::GetBlackMarketLevel();
}

void ConditionHelper::OverrideRequirmentLevel(Object& object, int level) {
    auto* condition = object.FindInChildren<PlayerLevelCondition>();
    if (!condition) {
        condition = &object.Add<PlayerLevelCondition>();
        // The object's injection is over.
        condition->Construct();
    }
    // A PlayerLevelMinusOneCondition only follows along if it is there; it is not created.
    condition->requirmentLevel = level;
    if (auto* twin = object.FindInChildren<PlayerLevelMinusOneCondition>()) twin->requirmentLevel = level;
}

}  // namespace zarv
