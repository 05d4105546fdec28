/*
 * Puts the tutorial's behaviours into the registry by type, so that scenes can use them.
 */
#include "game/progression/tutorial/components.h"

#include "engine/scene/registry.h"
#include "game/progression/tutorial/tutorial_drawers.h"
#include "game/progression/tutorial/tutorial_manager.h"
#include "game/progression/tutorial/tutorial_model_controller.h"
#include "game/progression/tutorial/tutorial_prompts.h"
#include "game/progression/tutorial/tutorial_stages.h"

namespace zarv {

void RegisterTutorial(Registry& registry) {
    registry.Add<TutorialManager, TutorialModelController, TutorialPrompts>();
    registry.Add<TutorialUnlockUpgrades, TutorialLevelUpInfoController, Tutorialv2CompletedInvoker>();
    // The bases TutorialDrawer and QuestDrawer are not listed: both leave Listen() pure virtual,
    // so no object of either can be made.
    registry.Add<GoFirstFishAreaDrawer, GoBaseDrawer, GoQuestAbyssDrawer>();
    registry.Add<GoQuestAcceptDrawer, GoQuestAreaDrawer, GoQuestCompleteDrawer>();
}

}  // namespace zarv
