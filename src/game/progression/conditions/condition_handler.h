#pragma once

#include "game/app/bridges/condition_handler.h"
#include "game/progression/conditions/condition.h"

namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem {

/// Gathers the conditions on its object and its active descendants. It never polls: it evaluates when it is asked, and
/// when one of them turns met.
class ConditionHandler : public RBehaviour, public IConditionHandler {
public:
    Task<bool> DidConditionPassed() override;
    void OverrideRequirmentLevel(int level) override;
    /// Gathers them again, and listens to each exactly once.
    void GetConditions();
    /// How many are not met, as far as is known.
    int GetUnmetConditions() const;

private:
    void Unsubscribe();
    bool AreAllMetNow();
    void CheckOnConditionsAgain();

    std::vector<Ref<Condition>> conditions;
};

}  // namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem
