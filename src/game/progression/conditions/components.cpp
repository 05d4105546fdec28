/*
 * Adds the condition handler, its feedback displays, the conditions and the tutorial hiders to the
 * registry. The bases Condition and CloseUntilForTutorial do not appear, being abstract and so
 * impossible to create.
 */
#include "game/progression/conditions/components.h"

#include "engine/scene/registry.h"
#include "game/progression/conditions/close_until.h"
#include "game/progression/conditions/completion_conditions.h"
#include "game/progression/conditions/condition_status_feedback.h"
#include "game/progression/conditions/level_conditions.h"

namespace zarv {

void RegisterConditions(Registry& registry) {
    registry.Add<ConditionHandler, ConditionStatusFeedback, ConditionStatusFeedbackWorld>();
    registry.Add<PlayerLevelCondition, PlayerLevelMinusOneCondition, BlackMarketLevelCondition>();
    registry.Add<PuzzleCompleteCondition, QuestCompleteCondition>();
    registry.Add<CloseUntilTargetQuestDone, CloseUntilTutorialDone>();
    registry.Add<CloseUntilTutorialInBaseDone, CloseUntilUpgradeHudClosed>();
}

}  // namespace zarv
