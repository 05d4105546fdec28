#pragma once

#include "game/enemies/core/enemy_state_handler.h"
#include "game/enemies/core/enemy_states.h"

namespace zarv {

/// Starts afresh with each spawn.
class BossStateHandler : public BaseEnemyStateHandler {
public:
    explicit BossStateHandler(EnemyLocalData& data);

    void Initialise() override { stateMachine.Init(); }
};

class BossIdleState : public MachineState {
public:
    explicit BossIdleState(EnemyLocalData& data) : _localData(data) {}

    void OnEnter() override;

private:
    EnemyLocalData& _localData;
};

class BossFreezeState : public EnemyFreezeState {
public:
    using EnemyFreezeState::EnemyFreezeState;

private:
    bool WaitsForGround() const override { return true; }
};

/// A boss that no tentacle holds pays into the stomach whether or not it fits.
class BossEatState : public EnemyEatState {
public:
    using EnemyEatState::EnemyEatState;

private:
    Task<> Routine(CancellationToken token) override;
};

/// Pays its experience without a bonus, and completes its hunt.
class BossDeadState : public EnemyDeadState {
public:
    using EnemyDeadState::EnemyDeadState;

    void OnExit() override { EnemyRoutineState::OnExit(); }  // NOLINT(bugprone-parent-virtual-call): with no bonus

private:
    Task<> Routine(CancellationToken token) override;
};

}  // namespace zarv
