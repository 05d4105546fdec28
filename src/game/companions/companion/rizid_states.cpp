/*
 * Drives Rizid with two state machines that share LocalData. The outer one follows State from
 * Cooldown to Available to Action, and the inner one follows ActionState through idling,
 * following, attacking, summoning and dismissing. States do not call each other: they write one of
 * the two values, and the handler subscribed to it requests the change. CantuActionState links the
 * two, as it starts the summon, picks following or attacking while time remains and then asks for
 * the dismissal, whose last step puts State back to Cooldown. Most of the work runs in coroutines
 * started on entry with the state's own token.
 */
#include "game/companions/companion/rizid_states.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/app/bridges/feedback.h"
#include "game/app/services/time_formatter.h"
#include "game/companions/building/rizid_building_events.h"
#include "game/companions/companion/rizid_skills.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/enemies/core/enemy.h"
#include "game/player/tentacles/catchable.h"
#include "game/player/tentacles/tentacle_local_data.h"

namespace zarv::CompanionSystem {

namespace {

// Serves both as the delay and as the amount subtracted, so the remaining durations stay in
// seconds.
constexpr double kCountdownStep = 1;

void PlaySummonSounds() {
    Feedback::PlaySFX(SFXType::rizid_summoned);
    Feedback::PlaySFX(SFXType::rizid_summoned_smoke);
}

}  // namespace

// The subscriptions let the remaining time change during the countdown: a positive difference
// shortens the rest, and a reset ends it at once. OnExit removes both, so they act only while this
// state is active.
void RizidCooldownState::OnEnter() {
    RizidState::OnEnter();
    RizidBuildingEvents::OnCooldownDurationDifferenceCalculated.Add(
        this, &RizidCooldownState::OnCooldownDurationDifferenceCalculated);
    RizidEvents::ResetRizidWaitTime.Add(this, &RizidCooldownState::ResetRizidWaitTime);
    Countdown(StateCts.Token()).Forget();
}

void RizidCooldownState::OnExit() {
    RizidState::OnExit();
    RizidBuildingEvents::OnCooldownDurationDifferenceCalculated.RemoveAll(this);
    RizidEvents::ResetRizidWaitTime.RemoveAll(this);
}

Task<> RizidCooldownState::Countdown(CancellationToken token) {
    co_await WaitUntilInjected(token);
    LocalData.ActionState.SetValue(RizidActionStates::Idle);
    // The duration is read again each round, so a difference from the building counts from the
    // next test on. Steps are whole: 2.5 is shown as 2.5, 1.5 and 0.5 and ends after 3 seconds at
    // -0.5.
    while (LocalData.cooldownDuration > 0) {
        RizidEvents::OnStateUpdated.Invoke(LocalData.State.Value(),
                                           TimeFormatter::FormatTime(LocalData.cooldownDuration));
        co_await Delay(kCountdownStep, Clock::Scaled, token);
        LocalData.cooldownDuration -= kCountdownStep;
    }
    // Refilled before State changes, so that listeners to the change already find a full duration
    // instead of the zero or negative remainder.
    LocalData.cooldownDuration = LocalData.stats.CooldownDuration();
    LocalData.State.SetValue(RizidStates::Available);
}

// Does the same as the end of Countdown, but at once. Outside Cooldown it must do nothing, or it
// would pull Rizid out of an action.
void RizidCooldownState::ResetRizidWaitTime() {
    if (LocalData.State.Value() != RizidStates::Cooldown) return;
    LocalData.cooldownDuration = LocalData.stats.CooldownDuration();
    LocalData.State.SetValue(RizidStates::Available);
}

void RizidAvailableState::OnEnter() {
    RizidState::OnEnter();
    Announce(StateCts.Token()).Forget();
}

// Loads both durations from the current stats, so the next action starts with its full time
// whatever an earlier one left behind.
Task<> RizidAvailableState::Announce(CancellationToken token) {
    co_await WaitUntilInjected(token);
    LocalData.cooldownDuration = LocalData.stats.CooldownDuration();
    LocalData.actionDuration = LocalData.stats.ActionDuration();
    RizidEvents::OnStateUpdated.Invoke(LocalData.State.Value(), "");
}

void CantuActionState::OnEnter() {
    RizidState::OnEnter();
    RizidBuildingEvents::OnActionDurationDifferenceCalculated.Add(
        this, &CantuActionState::OnActionDurationDifferenceCalculated);
    ActionCountdown(StateCts.Token()).Forget();
}

// The flag is cleared here because leaving can stop the countdown midway. Left true, it would let
// CheckStates choose actions during the next summon.
void CantuActionState::OnExit() {
    RizidState::OnExit();
    _isCooldownActive = false;
    RizidBuildingEvents::OnActionDurationDifferenceCalculated.RemoveAll(this);
}

// Runs one whole outing. The clock starts only when the summon is over, and an attack still
// running at zero is allowed to finish, so Rizid can stay out longer than actionDuration.
Task<> CantuActionState::ActionCountdown(CancellationToken token) {
    co_await WaitUntilInjected(token);
    LocalData.ActionState.SetValue(RizidActionStates::Summon);
    // RizidSummonState ends by setting Follow, and that releases this wait.
    co_await Until([this] { return LocalData.ActionState.Value() != RizidActionStates::Summon; }, token);
    _isCooldownActive = true;
    while (LocalData.actionDuration > 0) {
        RizidEvents::OnStateUpdated.Invoke(LocalData.State.Value(),
                                           TimeFormatter::FormatTime(LocalData.actionDuration));
        co_await Delay(kCountdownStep, Clock::Scaled, token);
        LocalData.actionDuration -= kCountdownStep;
    }
    // Stops CheckStates from starting another attack. The wait below then ends as soon as the
    // current one falls back to Follow.
    _isCooldownActive = false;
    co_await Until(
        [this] {
            const RizidActionStates state = LocalData.ActionState.Value();
            return state == RizidActionStates::Idle || state == RizidActionStates::Follow;
        },
        token);
    LocalData.actionDuration = LocalData.stats.ActionDuration();
    // The rest that follows is the den's whole one, also after an action that a load resumed, whose rest length was
    // read before the den's figures were at hand.
    LocalData.cooldownDuration = LocalData.stats.CooldownDuration();
    // Set only after both durations are refilled, since the dismissal leads on to Cooldown, which
    // counts down from cooldownDuration.
    LocalData.ActionState.SetValue(RizidActionStates::Dismiss);
    PlaySummonSounds();
}

// Chooses the next action on each logic step, in order of priority: a running attack is left
// alone, then keeping up with the creature comes before fighting, and only a Rizid that is near
// enough looks for enemies. Targets of the tentacles are preferred to those it finds itself.
void CantuActionState::CheckStates() {
    if (!_isCooldownActive || LocalData.ActionState.Value() == RizidActionStates::Attack) return;
    if (IsCloseToFollowTarget()) return;
    if (LocalData.IsAnyUsableSkill()) {
        if (TentacleLocalData::allTargets->empty()) {
            SelfAttack();
        } else {
            HelpAttack();
        }
    } else {
        LocalData.DetectedEnemies.clear();
    }
}

// The result is the opposite of what the name suggests, so the caller stops when it is true.
// Without a follow point it returns false and leaves ActionState untouched. When Rizid is near,
// ActionState becomes Idle first, and an attack found in the same step then replaces it.
bool CantuActionState::IsCloseToFollowTarget() {
    if (!LocalData.followTargetPoint) return false;
    const bool isFar =
        LocalData.agent.MoveTowardsTarget(*LocalData.followTargetPoint, LocalData.config.FollowDistance());
    LocalData.ActionState.SetValue(isFar ? RizidActionStates::Follow : RizidActionStates::Idle);
    return isFar;
}

void CantuActionState::SelfAttack() {
    LocalData.DetectedEnemies.clear();
    if (!LocalData.followTargetPoint) return;
    _hits = {};
    // The search is centred on the creature and not on Rizid, so it picks enemies near the one it
    // accompanies.
    const int found = Physics::OverlapSphere(LocalData.followTargetPoint->Position(), LocalData.config.DetectorRadius(),
                                             _hits, LocalData.config.detectionLayer);
    for (int i = 0; i < found; ++i) {
        if (!_hits[i]) continue;
        // The detection layers may hold colliders that belong to no enemy, and those are passed
        // over.
        if (const Ref<IEnemy> enemy = _hits[i]->FindInParents<IEnemy>()) LocalData.DetectedEnemies.push_back(enemy);
    }
    if (!LocalData.DetectedEnemies.empty()) LocalData.ActionState.SetValue(RizidActionStates::Attack);
}

void CantuActionState::HelpAttack() {
    LocalData.DetectedEnemies.clear();
    for (const Ref<ICatchable>& target : *TentacleLocalData::allTargets) {
        if (!target) continue;
        // The tentacles can hold catchable things that are not enemies. The cast drops them, and
        // if nothing else is held, no attack starts.
        if (auto* enemy = dynamic_cast<IEnemy*>(target.Get())) LocalData.DetectedEnemies.emplace_back(enemy);
    }
    if (!LocalData.DetectedEnemies.empty()) LocalData.ActionState.SetValue(RizidActionStates::Attack);
}

// Subscribes on construction, before any state exists. OnStateValueChanged ignores changes until
// the data is injected, and Initialise reads the current value for its start state. Dispose must
// remove the subscription, which points to this handler.
RizidStateHandler::RizidStateHandler(RizidLocalData& localData) : CompanionStateHandler(localData) {
    LocalData.State.OnValueChange.Add(this, &RizidStateHandler::OnStateValueChanged);
}

// States are registered under their enum names, the same names that OnStateValueChanged requests.
// A new RizidStates value needs a state here before anything sets it.
void RizidStateHandler::CreateStates() {
    StateMachine.AddState<RizidCooldownState>(EnumName(RizidStates::Cooldown), LocalData);
    StateMachine.AddState<RizidAvailableState>(EnumName(RizidStates::Available), LocalData);
    StateMachine.AddState<CantuActionState>(EnumName(RizidStates::Action), LocalData);
}

// The states must exist before one is chosen as the start. Starting from the current value lets
// loaded data resume in its own state.
void RizidStateHandler::Initialise() {
    CreateStates();
    StateMachine.SetStartState(EnumName(LocalData.State.Value()));
    StateMachine.Init();
}

void RizidStateHandler::OnStateValueChanged() {
    if (LocalData.isInjected) StateMachine.RequestStateChange(EnumName(LocalData.State.Value()));
}

void RizidStateHandler::Dispose() {
    LocalData.State.OnValueChange.RemoveAll(this);
}

void RizidIdleState::OnEnter() {
    RizidState::OnEnter();
    Stand(StateCts.Token()).Forget();
}

Task<> RizidIdleState::Stand(CancellationToken token) {
    co_await WaitUntilInjected(token);
    LocalData.animator.PlayIdle();
}

/// A bite at the prey in the creature's tentacles can leave Rizid standing under the creature's body, out of sight, and
/// standing by it would stay there: it steps out on its own side first. This runs after the action's own step of the
/// frame, which stops Rizid near the creature.
void RizidIdleState::OnLogic() {
    RizidState::OnLogic();
    RizidAgent& agent = LocalData.agent;
    const Ref<Transform> body = agent.Body();
    // Zero or less turns the stepping aside off.
    const double clearance = LocalData.config.BodyClearance();
    // At rest it keeps to its base point, whoever swims over it.
    if (!LocalData.isInjected || LocalData.State.Value() != RizidStates::Action || clearance <= 0 || !body ||
        !LocalData.followTargetPoint || !agent.IsAgentValid())
        return;
    const Vec3 creature = LocalData.followTargetPoint->Position();
    // Measured on the ground plane only: the second component holds z, and height does not count.
    const Vec2 away(body->Position().x - creature.x, body->Position().z - creature.z);
    const float distance = glm::length(away);
    if (distance >= clearance) {
        // Idle is played only once the agent has stopped, so the walk animation lasts until Rizid
        // has come to rest.
        if (agent.CurrentSpeed() == 0) LocalData.animator.PlayIdle();
        return;
    }
    // Straight under the middle, any side will do.
    constexpr float kUnderTheMiddle = 0.01F;
    // Example: 1 away at (0.6, 0.8) with a clearance of 3 gives a destination at (1.8, 2.4) from
    // the creature, straight out on the side where Rizid already is.
    const Vec2 side = distance > kUnderTheMiddle ? away / distance : Vec2(1, 0);
    const auto reach = static_cast<float>(clearance);
    // The speed has to be set again, because the action's step may just have stopped the agent and
    // a destination alone would not move it.
    agent.SetCurrentSpeed(LocalData.config.maxSpeed);
    agent.SetDestination(Vec3(creature.x + side.x * reach, body->Position().y, creature.z + side.y * reach));
    LocalData.animator.PlayWalk();
}

void RizidFollowState::OnEnter() {
    RizidState::OnEnter();
    // Without an agent or a follow point no loop starts, and Rizid stays put until ActionState
    // changes again.
    if (LocalData.agent.HasAgent() && LocalData.followTargetPoint) Follow(StateCts.Token()).Forget();
}

void RizidFollowState::OnExit() {
    RizidState::OnExit();
    // Otherwise the agent would keep walking to the creature's last known position during the next
    // state.
    LocalData.agent.ResetPath();
}

Task<> RizidFollowState::Follow(CancellationToken token) {
    co_await Until([this] { return LocalData.isInjected; }, token);
    co_await Until([this] { return LocalData.agent.IsAgentValid(); }, token);
    co_await NextFrame(token);
    // The conditions are tested again after each delay, as the agent or the point may have gone
    // meanwhile. FollowStep relies on this when it dereferences the point.
    while (!token.IsCancelled() && LocalData.agent.HasAgent() && LocalData.followTargetPoint) {
        FollowStep();
        co_await Delay(FollowWaitDuration, Clock::Scaled, token);
    }
}

void RizidFollowState::FollowStep() {
    RizidAgent& agent = LocalData.agent;
    if (!agent.IsActiveAndEnabled()) return;
    const Transform& target = *LocalData.followTargetPoint;
    // Within the follow distance Rizid only stops. The state itself does not end here: CheckStates
    // decides when to idle or attack.
    if (agent.IsCloseToTarget(target, LocalData.config.FollowDistance())) {
        agent.ResetPath();
        return;
    }
    LocalData.animator.PlayWalk();
    agent.SetDestination(target.Position());
}

void RizidAttackState::OnEnter() {
    RizidState::OnEnter();
    Attack(StateCts.Token()).Forget();
}

// Every way out that is not a cancellation sets Follow. CheckStates does nothing while ActionState
// is Attack, so an exit without it would leave Rizid stuck.
Task<> RizidAttackState::Attack(CancellationToken token) {
    co_await WaitUntilInjected(token);
    if (!LocalData.IsAnyUsableSkill() || LocalData.config.skills.empty()) {
        LocalData.ActionState.SetValue(RizidActionStates::Follow);
        co_return;
    }
    std::vector<Ref<IEnemy>>& detected = LocalData.DetectedEnemies;
    // Keeps to the enemy of the last attack while it is still among those detected, so Rizid does
    // not switch targets between strikes. Otherwise one is drawn at random.
    const bool stillDetected = LocalData.CurrentEnemy && std::ranges::count(detected, LocalData.CurrentEnemy) > 0;
    if (!stillDetected && !detected.empty()) {
        LocalData.CurrentEnemy = detected[Random::Range(0, static_cast<int>(detected.size()))];
    }
    // Also catches an earlier enemy that was kept because nothing was detected, and one that left
    // the world since detection.
    if (!IsOutInTheWorld(LocalData.CurrentEnemy)) {
        LocalData.ActionState.SetValue(RizidActionStates::Follow);
        co_return;
    }
    // The first skill attacks even while it cools down, so long as any skill is ready.
    if (const Ref<RizidSkill> skill = LocalData.config.skills.front()) co_await skill->Execute(token);
    // The skill's status is not looked at: after a failed chase Rizid goes back to following just
    // as after a hit.
    co_await NextFrame(token);
    LocalData.ActionState.SetValue(RizidActionStates::Follow);
}

void RizidSummonState::OnEnter() {
    RizidState::OnEnter();
    Summon(StateCts.Token()).Forget();
}

Task<> RizidSummonState::Summon(CancellationToken token) {
    co_await WaitUntilInjected(token);
    if (LocalData.wasDataInAction) {
        // The saved action resumes where Rizid stands; later summons call it to the creature again.
        LocalData.wasDataInAction = false;
    } else {
        // The agent is off while the body is placed by hand, so that it does not steer the body
        // during the jump. It is switched on again once the call animation is over.
        LocalData.agent.Disable();
        const Vec3 player = LocalData.followTargetPoint->Position();
        const Vec2 offset = Random::InsideUnitCircle() * kSummonRadius;
        // The circle lies flat, so its y goes to z: an offset of (1, -1) puts Rizid 1 further in x
        // and 1 back in z, at the creature's height and at most 2 away.
        const Vec3 point(player.x + offset.x, player.y, player.z + offset.y);
        if (const Ref<Transform> body = LocalData.agent.Body()) body->SetPosition(point);
        VFXManager::PlayEffectWithName("RizidSummon", point + kUp * kEffectHeight);
        co_await Delay(LocalData.animator.PlayCall(), Clock::Scaled, token);
    }
    LocalData.agent.Enable();
    // Ends the summon and also starts the action's clock, since ActionCountdown waits for
    // ActionState to leave Summon.
    LocalData.ActionState.SetValue(RizidActionStates::Follow);
}

void RizidDismissState::OnEnter() {
    RizidState::OnEnter();
    Dismiss(StateCts.Token()).Forget();
}

Task<> RizidDismissState::Dismiss(CancellationToken token) {
    co_await WaitUntilInjected(token);
    LocalData.agent.Disable();
    // The dismissal plays to its end where Rizid stands. The effect then appears at that spot,
    // before the body is moved to its base.
    co_await Delay(LocalData.animator.PlayDismiss(), Clock::Scaled, token);
    const Ref<Transform> body = LocalData.agent.Body();
    if (body) VFXManager::PlayEffectWithName("RizidSummon", body->Position() + kUp * RizidSummonState::kEffectHeight);
    if (body && LocalData.basePoint) {
        body->SetPosition(LocalData.basePoint->Position());
        body->SetRotation(LocalData.basePoint->Rotation());
    }
    LocalData.agent.Enable();
    co_await NextFrame(token);
    // Idle must come before Cooldown. The action handler ignores changes once State is no longer
    // Action, so in the reverse order its machine would stay in Dismiss and refuse the next
    // Summon.
    LocalData.ActionState.SetValue(RizidActionStates::Idle);
    LocalData.State.SetValue(RizidStates::Cooldown);
}

RizidActionStateHandler::RizidActionStateHandler(RizidLocalData& localData) : CompanionStateHandler(localData) {
    LocalData.ActionState.OnValueChange.Add(this, &RizidActionStateHandler::OnStateValueChanged);
}

void RizidActionStateHandler::CreateStates() {
    StateMachine.AddState<RizidIdleState>(EnumName(RizidActionStates::Idle), LocalData);
    StateMachine.AddState<RizidFollowState>(EnumName(RizidActionStates::Follow), LocalData);
    StateMachine.AddState<RizidAttackState>(EnumName(RizidActionStates::Attack), LocalData);
    StateMachine.AddState<RizidSummonState>(EnumName(RizidActionStates::Summon), LocalData);
    StateMachine.AddState<RizidDismissState>(EnumName(RizidActionStates::Dismiss), LocalData);
}

// Works like the outer handler, but starts from ActionState, so the two machines start
// independently of each other.
void RizidActionStateHandler::Initialise() {
    CreateStates();
    StateMachine.SetStartState(EnumName(LocalData.ActionState.Value()));
    StateMachine.Init();
}

void RizidActionStateHandler::OnStateValueChanged() {
    // Outside Action the value may still change, as when the cooldown sets Idle, but the machine
    // does not move.
    if (!LocalData.isInjected || LocalData.State.Value() != RizidStates::Action) return;
    const RizidActionStates next = LocalData.ActionState.Value();
    // Once the dismissal is active only Idle gets through, the value it sets itself at its end. A
    // late Follow or Attack therefore cannot cut it short and leave Rizid away from its base.
    if (StateMachine.ActiveStateName() == EnumName(RizidActionStates::Dismiss) && next != RizidActionStates::Idle)
        return;
    StateMachine.RequestStateChange(EnumName(next));
}

void RizidActionStateHandler::Dispose() {
    LocalData.ActionState.OnValueChange.RemoveAll(this);
}

}  // namespace zarv::CompanionSystem
