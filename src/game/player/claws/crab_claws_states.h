#pragma once

#include <functional>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/statemachine/state.h"

namespace zarv {

class CrabClawsAnimator;
class CrabClawsAttackCooldown;
class CrabClawsSkill;
class Object;

ZARV_ENUM(CrabClawsStateType, Idle = 0, Attack = 3);

/// A state of the claws, whose work is a routine that starts on entry and is cancelled on exit.
class CrabClawsState : public MachineState, public Tracked {
public:
    void OnEnter() override { Routine(stateCts.Renew()).Forget(); }
    void OnExit() override { stateCts.Cancel(); }

private:
    virtual Task<> Routine(CancellationToken token) = 0;

    CancellationSource stateCts;
};

/// The claws at rest.
class CrabClawsIdleState final : public CrabClawsState {
public:
    explicit CrabClawsIdleState(CrabClawsAnimator& animator);

private:
    Task<> Routine(CancellationToken token) override;

    Ref<CrabClawsAnimator> animator;
};

/// One strike by the skill whose turn it is, then the cooldown; the skills take turns in the order in which they stand.
/// It goes back to Idle at once while the claws cool down or have no skill.
class CrabClawsAttackState final : public CrabClawsState {
public:
    using StateChange = std::function<void(CrabClawsStateType)>;

    /// Takes the skills on the active objects at and under `skillsContainer`.
    CrabClawsAttackState(CrabClawsAttackCooldown& cooldown, const Object& skillsContainer, StateChange stateChange);

private:
    Task<> Routine(CancellationToken token) override;
    Task<> Strike(CancellationToken token);

    Ref<CrabClawsAttackCooldown> cooldown;
    std::vector<Ref<CrabClawsSkill>> skills;
    StateChange stateChange;
};

}  // namespace zarv
