/*
 * Declares the states of a tentacle's state machine. The base class ties a routine to the stay in
 * a state: entry starts it with a fresh token and exit cancels that token, so an override of
 * either must call the base. The routine states share the tentacle's local data, through which
 * they read the target and ask for the next state.
 */
#pragma once

#include "engine/async/cancellation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/statemachine/state.h"
#include "engine/tween/tween_handle.h"
#include "game/player/tentacles/tentacle_local_data.h"

namespace zarv {

/// A state whose work is a routine that starts on entry and is cancelled on exit.
class TentacleRoutineState : public MachineState, public Tracked {
public:
    explicit TentacleRoutineState(TentacleLocalData& data) : data(data) {}

    // Nothing awaits the routine, so entry does not last as long as its work. A new token for each
    // entry keeps the cancel of the last exit from ending this run.
    void OnEnter() override { Routine(cancellation.Renew()).Forget(); }
    void OnExit() override { cancellation.Cancel(); }

protected:
    void IdleUnlessGameRuns();
    void GiveUp();
    void TurnBodyTo(Vec3 point, float speed);

    // Held by reference, so it must outlive the state.
    TentacleLocalData& data;

private:
    virtual Task<> Routine(CancellationToken token) = 0;

    CancellationSource cancellation;
};

class TentacleIdleState final : public TentacleRoutineState {
public:
    using TentacleRoutineState::TentacleRoutineState;
    void OnExit() override;

private:
    Task<> Routine(CancellationToken token) override;

    Tween rotationTween;
};

class TentacleChaseState final : public TentacleRoutineState {
public:
    using TentacleRoutineState::TentacleRoutineState;

private:
    Task<> Routine(CancellationToken token) override;
    bool IsOutOfRange(Vec3 point) const;
};

class TentacleAttackState final : public TentacleRoutineState {
public:
    using TentacleRoutineState::TentacleRoutineState;
    void OnEnter() override;
    void OnExit() override;

private:
    Task<> Routine(CancellationToken token) override;
    void CloseSpecialGraphic();
    void BlendSpecialGraphic(float weight);

    // Empty until an attack finds a matching special graphic, and kept after that attack.
    Ref<MeshRenderer> specialRenderer;
};

class TentacleEatState final : public TentacleRoutineState {
public:
    using TentacleRoutineState::TentacleRoutineState;

private:
    Task<> Routine(CancellationToken token) override;
};

/// The puzzle's own controller does the carrying.
class TentacleCarryState final : public MachineState {};

}  // namespace zarv
