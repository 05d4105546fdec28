#pragma once

#include "engine/async/wait.h"
#include "engine/statemachine/state.h"
#include "engine/tween/tween_handle.h"
#include "game/enemies/core/enemy_local_data.h"

namespace zarv {

/// Alive, and free to be caught.
class EnemyIdleState : public MachineState {
public:
    explicit EnemyIdleState(EnemyLocalData& data) : _localData(data) {}

    void OnEnter() override;

private:
    void RandomRotation();
    void AdjustPositionIfNearWall();

    EnemyLocalData& _localData;
};

/// A state whose work is a task, started on entry and cancelled on exit.
class EnemyRoutineState : public MachineState, public Tracked {
public:
    explicit EnemyRoutineState(EnemyLocalData& data) : _localData(data) {}

    void OnEnter() override { Routine(cancellation.Renew()).Forget(); }
    void OnExit() override { cancellation.Cancel(); }

protected:
    EnemyLocalData& _localData;

private:
    virtual Task<> Routine(CancellationToken token) = 0;

    CancellationSource cancellation;
};

/// Its area is switched off.
class EnemyFreezeState : public EnemyRoutineState {
public:
    using EnemyRoutineState::EnemyRoutineState;

    void StopFreeze() { OnExit(); }

private:
    Task<> Routine(CancellationToken token) override;
    virtual bool WaitsForGround() const { return !_localData.controller->HasReactionType(EnemyReactionType::Reckless); }
};

/// Its catch bar has run out. A full stomach lets it go again.
class EnemyEatState : public EnemyRoutineState {
public:
    using EnemyRoutineState::EnemyRoutineState;

    void OnEnter() override;
    void OnExit() override;

protected:
    void TentacleEatPointMoveTween();

private:
    Task<> Routine(CancellationToken token) override;
    void OnReachedMouth();
    bool FitsStomach() const;

    Tween tweener;
};

/// Pays out, and goes back to its pool.
class EnemyDeadState : public EnemyRoutineState {
public:
    using EnemyRoutineState::EnemyRoutineState;

    void OnEnter() override;
    void OnExit() override;

protected:
    void LeaveRemains();
    /// `questSource` is what analytics is told of the quest items' origin.
    void PayOut(const std::string& questSource, float experience, bool byPlayer);

private:
    Task<> Routine(CancellationToken token) override;
    float GetExperience() const;
};

}  // namespace zarv
