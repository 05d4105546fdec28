#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/async/wait.h"
#include "engine/statemachine/hierarchical_state_machine.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/companion.h"

namespace zarv::CompanionSystem {

/// What every companion's configuration names: which companion it is.
struct CompanionConfigs {
    Companions companionType{};
};

/// The record that every part of one companion shares.
template <class TConfig>
struct CompanionLocalData {
    TConfig config;
};

/// Reads a companion's stats; until the companion has its services, each stat gives its fallback.
struct CompanionStats {
    bool isInjected = false;
};

/// Loads and saves a companion's record.
template <class T>
class CompanionDataHandler {
public:
    explicit CompanionDataHandler(T& localData) : LocalData(localData) {}
    virtual ~CompanionDataHandler() = default;
    CompanionDataHandler(const CompanionDataHandler&) = delete;
    CompanionDataHandler& operator=(const CompanionDataHandler&) = delete;

    virtual void Load() = 0;
    virtual void Save() = 0;

protected:
    T& LocalData;
};

/// Runs one state machine over a companion's record. The machine moves only when asked to from outside.
template <class T>
class CompanionStateHandler : public Tracked {
public:
    explicit CompanionStateHandler(T& localData) : LocalData(localData) {}
    CompanionStateHandler(const CompanionStateHandler&) = delete;
    CompanionStateHandler& operator=(const CompanionStateHandler&) = delete;

    virtual void Initialise() = 0;
    virtual void Dispose() = 0;
    void OnLogic() { StateMachine.OnLogic(); }
    std::string_view ActiveStateName() const { return StateMachine.ActiveStateName(); }

protected:
    virtual void CreateStates() = 0;
    virtual void OnStateValueChanged() = 0;

    HierarchicalStateMachine StateMachine;
    T& LocalData;
};

/// A companion's state, whose work is cancelled when the state is left.
template <class T>
class CompanionState : public MachineState, public Tracked {
public:
    explicit CompanionState(T& localData) : LocalData(localData) {}

    void OnEnter() override { StateCts.Renew(); }
    void OnExit() override { StateCts.Cancel(); }

protected:
    /// Every routine of a state starts this way, so that nothing moves before the companion is wired.
    Task<> WaitUntilInjected(CancellationToken token) {
        co_await Until([this] { return LocalData.isInjected; }, token);
        co_await NextFrame(token);
    }

    T& LocalData;
    CancellationSource StateCts;
};

}  // namespace zarv::CompanionSystem
