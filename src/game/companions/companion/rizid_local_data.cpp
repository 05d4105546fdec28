/*
 * Turns Rizid's tuning, the catching radius and the bought upgrades into distances, speeds,
 * durations and animations. Distances and stats are worked out at each call, so a change shows at
 * the next read. MoveTowardsTarget sets the agent's speed and PlayWalk reads it back, so the
 * walk's playback matches the movement when they run in that order.
 */
#include "game/companions/companion/rizid_local_data.h"

#include <algorithm>

#include "game/companions/companion/companion_manager.h"
#include "game/companions/companion/rizid_skills.h"
#include "game/economy/stats/stat_manager.h"
#include "game/enemies/core/enemy.h"

namespace zarv::CompanionSystem {

namespace {

double CatchingRadius() {
    return StatManager::GetStatByName(StatName::CatchingRadius).Value();
}

}  // namespace

void RizidConfigs::Describe(Fields& fields) {
    fields("companionType", companionType)("followDistanceOffset", followDistanceOffset);
    fields("animationMovementSpeedRatio", animationMovementSpeedRatio);
    fields("maxSpeed", maxSpeed)("slowDownDistance", slowDownDistance);
    fields("detectionRadiusOffset", detectionRadiusOffset)("bodyClearance", bodyClearance);
    fields("detectionLayer", detectionLayer)("skills", skills);
}

double RizidConfigs::FollowDistance() const {
    return CatchingRadius() + followDistanceOffset;
}

float RizidConfigs::DetectorRadius() const {
    return detectionRadiusOffset + static_cast<float>(CatchingRadius());
}

// A share of the radius, not an added offset: with a bodyClearance of 0.5, a radius of 4 gives 2
// and a radius of 8 gives 4.
double RizidConfigs::BodyClearance() const {
    return bodyClearance * CatchingRadius();
}

// Sets only the speed; the agent needs its destination separately. False means near enough, but
// also that there is no agent.
bool RizidAgent::MoveTowardsTarget(const Transform& target, double distance) {
    const Ref<Transform> body = Body();
    if (!body) return false;
    const double away = glm::distance(body->Position(), target.Position());
    if (away > distance) {
        const RizidConfigs& config = LocalData->config;
        // With slowDownDistance 2 and maxSpeed 5, a target 6 away gives speed 3; from 10 away on
        // it stays at 5.
        SetCurrentSpeed(static_cast<float>(std::min(away / config.slowDownDistance, double{config.maxSpeed})));
        return true;
    }
    SetCurrentSpeed(0);
    return false;
}

void RizidAnimator::PlayIdle() {
    if (!IsInState(IdleState)) TransitionToState(IdleState, DefaultTransitionDuration, DefaultAnimationSpeed);
}

void RizidAnimator::PlayWalk() {
    const float speed = LocalData->agent.CurrentSpeed() / LocalData->config.animationMovementSpeedRatio;
    if (IsInState(WalkState)) {
        // While walking, only the playback speed follows the agent, since a cross-fade at every
        // call would keep restarting the walk.
        animator->SetSpeed(speed);
        return;
    }
    TransitionToState(WalkState, DefaultTransitionDuration, speed);
}

float RizidAnimator::PlayOnce(std::string_view state, const Asset<AnimationClip>& clip) {
    // IsInState compares the last state asked for, so a clip that has run out still counts as
    // playing until another state is requested.
    if (IsInState(state)) return 0;
    TransitionToState(state, DefaultTransitionDuration, DefaultAnimationSpeed);
    return clip ? clip->length : 0;
}

float RizidAnimator::PlayCall() {
    return PlayOnce(CallState, callClip);
}

float RizidAnimator::PlayDismiss() {
    return PlayOnce(DismissState, dismissClip);
}

void RizidAnimator::PlayAttack(std::string_view stateName) {
    if (!IsInState(stateName)) TransitionToState(stateName, AttackTransitionDuration, DefaultAnimationSpeed);
}

double RizidStats::Damage() const {
    return isInjected ? CompanionManager::GetRizidStats(RizidBuildingUpgradeTypes::Damage) : 0;
}

double RizidStats::CooldownDuration() const {
    // The fallback covers only the time before injection; afterwards an upgrade with no saved
    // entry gives 0.
    return isInjected ? CompanionManager::GetRizidStats(RizidBuildingUpgradeTypes::CooldownDuration)
                      : kFallbackCooldownDuration;
}

double RizidStats::ActionDuration() const {
    return isInjected ? CompanionManager::GetRizidStats(RizidBuildingUpgradeTypes::ActionDuration)
                      : kFallbackActionDuration;
}

bool IsOutInTheWorld(const Ref<IEnemy>& enemy) {
    return enemy && enemy->IsActive() && enemy->GetSceneObject().ActiveInHierarchy();
}

void RizidLocalData::Describe(Fields& fields) {
    fields("config", config)("agent", agent)("graphic", graphic)("animator", animator);
}

bool RizidLocalData::IsAnyUsableSkill() const {
    return std::ranges::any_of(config.skills, [](const Ref<RizidSkill>& skill) { return skill && skill->IsUsable; });
}

void RizidLocalData::SetLocalDataToSkillsAndInitialiseCooldown() {
    for (const Ref<RizidSkill>& skill : config.skills) {
        if (!skill) continue;
        // The record goes in first because the cooldown's steps call OnSkillStateUpdated on the
        // skill.
        skill->SetLocalData(*this);
        skill->StartCooldown();
    }
}

// The parts keep a pointer to this record, so it must stay at its address while they are in use.
// MoveTowardsTarget and PlayWalk read it unchecked, so this has to run before them.
void RizidLocalData::SetLocalDataToComponents() {
    agent.SetLocalData(*this);
    graphic.SetLocalData(*this);
    animator.SetLocalData(*this);
}

}  // namespace zarv::CompanionSystem
