/*
 * Registers the component types of the game's progression with the scene registry, mostly by
 * calling the register function of one area after another.
 */
#include "game/progression/components.h"

#include "engine/scene/registry.h"
#include "game/progression/conditions/components.h"
#include "game/progression/guidance/components.h"
#include "game/progression/indicators/components.h"
#include "game/progression/linearquests/components.h"
#include "game/progression/liveevents/components.h"
#include "game/progression/quest_areas/quest_area_collection.h"
#include "game/progression/quest_areas/quest_man_time_calculator.h"
#include "game/progression/tasks/components.h"
#include "game/progression/tutorial/components.h"

namespace zarv {

void RegisterProgression(Registry& registry) {
    RegisterTutorial(registry);
    RegisterGuidance(registry);
    RegisterIndicators(registry);
    RegisterConditions(registry);
    RegisterTasks(registry);
    RegisterLiveEvents(registry);
    // The two quest area classes are added here directly instead of through a register function of
    // their own.
    registry.Add<QuestAreaCollection, QuestManTimeCalculator>();
    RegisterLinearQuests(registry);
}

}  // namespace zarv
