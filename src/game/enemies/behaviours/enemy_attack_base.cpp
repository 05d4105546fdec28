/*
 * Supplies what the attacks share: the gate before an attack, the rest after it, the damage event,
 * and effects moved out of the enemy. The gate and the rest meet in isAttacked: an attack sets it
 * and runs ResetAttackState, and Preconditions fails until that clears it. ChaseSpeeds stands
 * apart and changes only the agent's speed.
 */
#include "game/enemies/behaviours/enemy_attack_base.h"

#include "game/app/events/r_event_handler.h"
#include "game/enemies/behaviours/behaviour_nodes.h"

namespace zarv {

void EnemyAttackBase::Describe(Fields& fields) {
    AgentBehaviourAI::Describe(fields);
    fields("damage", damage)("attackRange", attackRange)("waitAfterDamage", waitAfterDamage)("enemy", enemy);
}

void EnemyAttackBase::OnDestroy() {
    for (const Ref<Object>& part : detachedParts) {
        // A detached part no longer goes with the enemy's hierarchy, so it is destroyed here,
        // unless something else has already done so.
        if (part) Destroy(*part);
    }
}

COSequence::Chain EnemyAttackBase::Preconditions() {
    // The order matters: the sequence stops at the first failure, so ReportLeavingArea is reached
    // only when the game runs, the attack is rested and the player is in range.
    return COSequence::Create()
        ->Append<COIsGameState>(GameState::Running)
        ->AppendIf([this] { return !isAttacked; })
        ->Append<COIsPlayerInRange>(agent, attackRange)
        ->AppendAction([this] { enemy->ReportLeavingArea(); });
}

Task<> EnemyAttackBase::ResetAttackState(float seconds) {
    co_await Delay(seconds, Clock::Scaled);
    isAttacked = false;
}

void EnemyAttackBase::DamagePlayer(float amount) const {
    REventHandler::PlayerActions::OnDamagePlayer.Invoke(amount, enemy->Type(), false);
}

void EnemyAttackBase::Detach(Object& part) {
    part.GetTransform().SetParent(nullptr);
    // ReplayAt detaches the same effect on every replay, and this check keeps the list from
    // growing each time.
    if (std::ranges::count(detachedParts, Ref<Object>(part)) == 0) detachedParts.emplace_back(part);
}

void EnemyAttackBase::ReplayAt(Object& effect, Vec3 position) {
    // The effect is off while it moves, and switching it on again at the new place is what starts
    // it over.
    effect.SetActive(false);
    Detach(effect);
    effect.GetTransform().SetPosition(position);
    effect.SetActive(true);
}

void ChaseSpeeds::Describe(Fields& fields) {
    fields("nearAttackRange", nearAttackRange)("nearAttackMoveMaxSpeed", nearAttackMoveMaxSpeed);
    fields("nearAttackMoveLerpSpeed", nearAttackMoveLerpSpeed);
    fields("runMoveMaxSpeed", runMoveMaxSpeed)("runMoveLerpAmount", runMoveLerpAmount);
}

void ChaseSpeeds::Ease(EnemyAgent& agent, float playerDistance) const {
    const bool isNear = playerDistance <= nearAttackRange;
    const float target = isNear ? nearAttackMoveMaxSpeed : runMoveMaxSpeed;
    const float rate = isNear ? nearAttackMoveLerpSpeed : runMoveLerpAmount;
    // At rate 3 and a frame of 0.02 seconds, 6% of the gap closes: a speed of 2 heading for 5
    // becomes 2.18.
    agent.SetAgentSpeed(Lerp(agent.GetAgentSpeed(), target, rate * Time::Delta()));
}

}  // namespace zarv
