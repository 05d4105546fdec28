/*
 * Gathers the conditions below an object and tells when all of them are met. DidConditionPassed
 * gathers afresh and evaluates; after that, each OnConditionMet leads to CheckOnConditionsAgain,
 * which raises OnConditionsMet when no unmet condition is left.
 */
#include "game/progression/conditions/condition_handler.h"

#include <algorithm>

#include "game/progression/conditions/level_conditions.h"

namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem {

void ConditionHandler::OverrideRequirmentLevel(int level) {
    ConditionHelper::OverrideRequirmentLevel(GetObject(), level);
}

Task<bool> ConditionHandler::DidConditionPassed() {
    GetConditions();
    co_return AreAllMetNow();
}

void ConditionHandler::GetConditions() {
    // This must come before the clear, because the list is the only record of whom the handler
    // listens to.
    Unsubscribe();
    conditions.clear();
    for (Condition* condition : FindAllInChildren<Condition>()) {
        conditions.emplace_back(condition);
        condition->OnConditionMet.Add(this, &ConditionHandler::CheckOnConditionsAgain);
    }
}

int ConditionHandler::GetUnmetConditions() const {
    const auto isUnmet = [](const Ref<Condition>& condition) { return !condition->IsMet(); };
    return static_cast<int>(std::ranges::count_if(conditions, isUnmet));
}

void ConditionHandler::Unsubscribe() {
    for (const Ref<Condition>& condition : conditions) {
        if (condition) condition->OnConditionMet.RemoveAll(this);
    }
}

bool ConditionHandler::AreAllMetNow() {
    for (const Ref<Condition>& condition : conditions) {
        // Met conditions are skipped, so one that an event has made met cannot be turned back by a
        // reading of its source.
        if (!condition->IsMet()) condition->Evaluate();
    }
    return GetUnmetConditions() == 0;
}

void ConditionHandler::CheckOnConditionsAgain() {
    if (!AreAllMetNow()) return;
    // Listening stops before the event is raised, so a listener that calls GetConditions again
    // keeps the new subscriptions.
    Unsubscribe();
    OnConditionsMet.Invoke();
}

}  // namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem
