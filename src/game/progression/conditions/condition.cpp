/*
 * Holds the one-way step from unmet to met and the choice of feedback text.
 */
#include "game/progression/conditions/condition.h"

#include "engine/core/format.h"

namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem {

void Condition::OnSourceChanged(bool isFulfilled) {
    // Evaluate can set the flag without unsubscribing, so an event may still arrive afterwards; it
    // then only ends the subscription.
    if (isMet) return Dispose();
    if (!isFulfilled) return;
    // Set before the event is raised, so that listeners asking IsMet already get true.
    isMet = true;
    Dispose();
    OnConditionMet.Invoke();
}

std::string Condition::GetFeedback() const {
    return isMet ? metFeedback : Format(unmetFeedback, Requirement());
}

}  // namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem
