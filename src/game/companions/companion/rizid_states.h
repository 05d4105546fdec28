#pragma once

#include <array>

#include "engine/physics/collider.h"
#include "game/companions/companion/rizid_local_data.h"

namespace zarv::CompanionSystem {

using RizidState = CompanionState<RizidLocalData>;

/// Rizid rests, and counts its cooldown down once a second.
class RizidCooldownState final : public RizidState {
public:
    using RizidState::RizidState;
    void OnEnter() override;
    void OnExit() override;

private:
    Task<> Countdown(CancellationToken token);
    void OnCooldownDurationDifferenceCalculated(double difference) { LocalData.cooldownDuration -= difference; }
    void ResetRizidWaitTime();
};

/// Rizid waits to be summoned.
class RizidAvailableState final : public RizidState {
public:
    using RizidState::RizidState;
    void OnEnter() override;

private:
    Task<> Announce(CancellationToken token);
};

/// Rizid is out: it is summoned, follows, attacks, and is sent home when its time is up.
class CantuActionState final : public RizidState {
public:
    static constexpr int kMostHits = 50;

    using RizidState::RizidState;
    void OnEnter() override;
    void OnLogic() override { CheckStates(); }
    void OnExit() override;

private:
    Task<> ActionCountdown(CancellationToken token);
    void OnActionDurationDifferenceCalculated(double difference) { LocalData.actionDuration += difference; }
    void CheckStates();
    /// Sets the speed and the action state by the distance to the creature; true while Rizid is too far.
    bool IsCloseToFollowTarget();
    void SelfAttack();
    void HelpAttack();

    bool _isCooldownActive = false;
    std::array<Ref<Collider>, kMostHits> _hits;
};

/// Moves Rizid between resting, waiting and acting, as `State` says.
class RizidStateHandler final : public CompanionStateHandler<RizidLocalData> {
public:
    explicit RizidStateHandler(RizidLocalData& localData);
    void Initialise() override;
    void Dispose() override;

private:
    void CreateStates() override;
    void OnStateValueChanged() override;
};

class RizidIdleState final : public RizidState {
public:
    using RizidState::RizidState;
    void OnEnter() override;
    void OnLogic() override;

private:
    Task<> Stand(CancellationToken token);
};

class RizidFollowState final : public RizidState {
public:
    static constexpr double FollowWaitDuration = 0.2;

    using RizidState::RizidState;
    void OnEnter() override;
    void OnExit() override;

private:
    Task<> Follow(CancellationToken token);
    void FollowStep();
};

/// Attacks one of the enemies found with the first skill of the list.
class RizidAttackState final : public RizidState {
public:
    using RizidState::RizidState;
    void OnEnter() override;

private:
    Task<> Attack(CancellationToken token);
};

/// Rizid appears beside the creature, unless it was saved in the middle of an action.
class RizidSummonState final : public RizidState {
public:
    static constexpr float kSummonRadius = 2;
    static constexpr float kEffectHeight = 1.5f;

    using RizidState::RizidState;
    void OnEnter() override;

private:
    Task<> Summon(CancellationToken token);
};

/// Rizid vanishes and goes back to its base point.
class RizidDismissState final : public RizidState {
public:
    using RizidState::RizidState;
    void OnEnter() override;

private:
    Task<> Dismiss(CancellationToken token);
};

/// Moves and animates Rizid while it is out, as `ActionState` says.
class RizidActionStateHandler final : public CompanionStateHandler<RizidLocalData> {
public:
    explicit RizidActionStateHandler(RizidLocalData& localData);
    void Initialise() override;
    void Dispose() override;

private:
    void CreateStates() override;
    void OnStateValueChanged() override;
};

}  // namespace zarv::CompanionSystem
