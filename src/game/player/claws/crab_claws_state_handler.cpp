/*
 * Drives the claws between Idle and Attack. OnCreate fills in missing links, builds the states and
 * starts listening to the detector; Initialise then starts the machine in Idle. A detected enemy
 * leads to Attack, and the attack state itself asks for Idle through the callback it is given, so
 * ChangeState can run inside itself.
 */
#include "game/player/claws/crab_claws_state_handler.h"

#include "game/player/claws/crab_claws_animator.h"
#include "game/player/claws/crab_claws_attack_cooldown.h"
#include "game/player/claws/crab_claws_enemy_detector.h"
#include "game/player/claws/crab_claws_remote.h"

namespace zarv {

namespace {

std::string_view NameOf(CrabClawsStateType type) {
    return type == CrabClawsStateType::Attack ? "Attack" : "Idle";
}

}  // namespace

void CrabClawsStateHandler::Describe(Fields& fields) {
    fields("skillsContainer", skillsContainer)("animator", animator)("attackCooldown", attackCooldown)("enemyDetector",
                                                                                                       enemyDetector);
}

void CrabClawsStateHandler::OnCreate() {
    // Leaves the machine null and madeStates empty, and the later calls rely on HasState to stay
    // away from that machine.
    if (!CrabClawsRemote::Read().isActive) return;
    if (!animator) animator = FindInChildren<CrabClawsAnimator>(Search::IncludeInactive);
    if (!attackCooldown) attackCooldown = FindInChildren<CrabClawsAttackCooldown>(Search::IncludeInactive);
    if (!enemyDetector) enemyDetector = FindInChildren<CrabClawsEnemyDetector>(Search::IncludeInactive);
    CreateStates();
    if (enemyDetector) enemyDetector->OnDetectUpdated.Add(this, &CrabClawsStateHandler::OnDetectUpdated);
}

void CrabClawsStateHandler::OnDestroy() {
    if (enemyDetector) enemyDetector->OnDetectUpdated.Remove(this, &CrabClawsStateHandler::OnDetectUpdated);
}

/// A state whose link is missing is not made: no Idle without the animator, no Attack without the cooldown and the
/// skills.
void CrabClawsStateHandler::CreateStates() {
    stateMachine = std::make_unique<HierarchicalStateMachine>();
    if (animator) {
        stateMachine->AddState<CrabClawsIdleState>(NameOf(CrabClawsStateType::Idle), *animator);
        madeStates.push_back(CrabClawsStateType::Idle);
    }
    if (attackCooldown && skillsContainer) {
        madeStates.push_back(CrabClawsStateType::Attack);
        stateMachine->AddState<CrabClawsAttackState>(NameOf(CrabClawsStateType::Attack), *attackCooldown,
                                                     *skillsContainer,
                                                     [this](CrabClawsStateType type) { ChangeState(type); });
    }
}

void CrabClawsStateHandler::Initialise() {
    // Also covers claws that are switched off, where there is no machine to start.
    if (!HasState(CrabClawsStateType::Idle)) return;
    stateMachine->SetStartState(NameOf(CrabClawsStateType::Idle));
    stateMachine->Init();
}

bool CrabClawsStateHandler::HasState(CrabClawsStateType type) const {
    return std::ranges::count(madeStates, type) > 0;
}

/// Entering Attack while the claws cool down falls back to Idle within this call, so the event tells the state that
/// holds afterwards.
void CrabClawsStateHandler::ChangeState(CrabClawsStateType type) {
    if (type == currentState) return;
    // Set before the request, because Attack may ask for Idle while it is being entered. Were the
    // old Idle still recorded, that nested call would be taken for no change and dropped.
    currentState = type;
    if (HasState(type)) stateMachine->RequestStateChange(NameOf(type));
    // If Attack falls back at once, the nested call announces Idle and this one then announces
    // Idle again; listeners do not hear of Attack.
    OnStateChanged.Invoke(currentState);
}

void CrabClawsStateHandler::OnDetectUpdated() {
    // Losing sight of enemies changes nothing here, since the way back to Idle belongs to the
    // attack state. Detections during a strike end at the equality test in ChangeState.
    if (enemyDetector->HasDetectEnemy()) ChangeState(CrabClawsStateType::Attack);
}

}  // namespace zarv
