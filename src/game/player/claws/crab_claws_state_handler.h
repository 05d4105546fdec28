#pragma once

#include "engine/statemachine/hierarchical_state_machine.h"
#include "game/framework/r_behaviour.h"
#include "game/player/claws/crab_claws_states.h"

namespace zarv {

class CrabClawsEnemyDetector;

/// The claws' two states. A detection that finds something asks for Attack; every change is asked for directly.
/// Nothing is built while the claws are switched off remotely.
class CrabClawsStateHandler : public RBehaviour {
public:
    /// The state that holds once the change is over, which a nested change may have moved on.
    Event<CrabClawsStateType> OnStateChanged;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    void Initialise();
    void ChangeState(CrabClawsStateType type);
    CrabClawsStateType CurrentState() const { return currentState; }

private:
    void CreateStates();
    bool HasState(CrabClawsStateType type) const;
    void OnDetectUpdated();

    Ref<Object> skillsContainer;
    Ref<CrabClawsAnimator> animator;
    Ref<CrabClawsAttackCooldown> attackCooldown;
    Ref<CrabClawsEnemyDetector> enemyDetector;

    CrabClawsStateType currentState = CrabClawsStateType::Idle;
    std::unique_ptr<HierarchicalStateMachine> stateMachine;
    std::vector<CrabClawsStateType> madeStates;
};

}  // namespace zarv
