#pragma once

#include "engine/animation/animator.h"
#include "engine/async/cancellation.h"
#include "engine/async/task.h"
#include "engine/async/wait.h"
#include "engine/navigation/navigation_agent.h"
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

/// A part of a companion that works on the record the companion shares with all of its parts. The parts are loaded
/// with that record from the companion's template and reach the object's navigation agent, animator and look through
/// their references. They are not scene components of their own: content names components by their bare names, and
/// the Rizid statue's site already owns a `RizidAnimator` and a `RizidGraphic`.
template <class T>
class CompanionComponent {
public:
    CompanionComponent() = default;
    virtual ~CompanionComponent() = default;
    CompanionComponent(const CompanionComponent&) = delete;
    CompanionComponent& operator=(const CompanionComponent&) = delete;

    virtual void SetLocalData(T& data) { LocalData = &data; }

protected:
    T* LocalData = nullptr;
};

/// A companion's walk over the navigation mesh. Without an agent every command does nothing.
template <class T>
class CompanionAgent : public CompanionComponent<T> {
public:
    void Describe(Fields& fields) { fields("agent", agent); }

    Ref<Transform> Body() const {
        if (!agent) return nullptr;
        return &agent->GetTransform();
    }
    float CurrentSpeed() const { return agent ? agent->Speed() : 0; }
    void SetCurrentSpeed(float speed) {
        if (agent) agent->SetSpeed(speed);
    }
    void Enable() {
        if (agent) agent->SetEnabled(true);
    }
    void Disable() {
        if (agent) agent->SetEnabled(false);
    }
    /// It has an agent that stands on the navigation mesh.
    bool IsAgentValid() const { return agent && agent->IsOnMesh(); }
    bool IsActiveAndEnabled() const { return agent && agent->IsActiveAndEnabled(); }
    bool HasAgent() const { return static_cast<bool>(agent); }
    void SetDestination(Vec3 position) {
        if (IsAgentValid()) agent->SetDestination(position);
    }
    void ResetPath() {
        if (IsAgentValid()) agent->ResetPath();
    }
    /// Heights aside: strictly nearer than `distance`.
    bool IsCloseToTarget(const Transform& target, double distance) const {
        const Ref<Transform> body = Body();
        if (!body) return false;
        const Vec3 from = body->Position();
        const Vec3 to = target.Position();
        return glm::distance(Vec2(from.x, from.z), Vec2(to.x, to.z)) < distance;
    }

    Ref<NavigationAgent> agent;
};

/// Plays a companion's animator states by name, and remembers the last one asked for.
template <class T>
class CompanionAnimator : public CompanionComponent<T> {
public:
    void Describe(Fields& fields) { fields("animator", animator); }

    bool IsInState(std::string_view name) const { return _currentState == name; }
    /// Cross-fades over `transitionDuration` of the new state's length, and plays it at `speed`.
    void TransitionToState(std::string_view name, float transitionDuration, float speed) {
        _currentState = name;
        animator->SetSpeed(speed);
        animator->CrossFade(name, transitionDuration);
    }

    Ref<Animator> animator;

private:
    std::string _currentState;
};

/// Shows or hides the object that draws a companion.
template <class T>
class CompanionGraphic : public CompanionComponent<T> {
public:
    void Describe(Fields& fields) { fields("graphic", graphic); }

    void Enable() { graphic->SetActive(true); }
    void Disable() { graphic->SetActive(false); }
    bool IsEnabled() const { return graphic->ActiveSelf(); }

    Ref<Object> graphic;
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
