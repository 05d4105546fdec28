/*
 * Drives the boss's grip on a nearby player through a composite that repeats on every update. The
 * selector tries the patrol sequence first, which lets go of a held player who has left the
 * radius; otherwise the attack sequence aims the tentacles and strikes when its timer runs out.
 * The flag playerSpeedModified links the two: a blow sets it, and Release or StopAttack clears it
 * and restores the speed. BossTentacles passes the chosen mode on to the single animators, which
 * ease their own reaching points toward the goal.
 */
#include "game/enemies/bosses/boss_tentacles.h"

#include "game/app/events/r_event_handler.h"
#include "game/composite/code/co_decorators.h"
#include "game/composite/code/co_show_leaves.h"
#include "game/enemies/behaviours/behaviour_nodes.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

namespace {

constexpr Vec3 kAbovePlayer{0, 2, 0};
constexpr float kEaseRate = 10;
// Matches a damagePeriod of 0.5: a rate of 2 gives blows of 1, two a second. With another period
// the damage per second no longer equals the configured rate.
constexpr float kBlowShareOfRate = 0.5f;

void SetPlayerMovementMultiplier(float multiplier) {
    REventHandler::PlayerActions::OnChangePlayerMovementMultiplier.Invoke(multiplier);
}

}  // namespace

void BossTentacleAnimator::OnCreate() {
    Object& goal = Object::Create(GetObject().Name());
    targetTransform = goal.GetTransform();
    // Starting at the tip keeps the first reach from sweeping in from the world's origin.
    targetTransform->SetPosition(lastBone ? lastBone->Position() : GetTransform().Position());
}

void BossTentacleAnimator::OnDestroy() {
    if (targetTransform) Destroy(targetTransform->GetObject());
}

void BossTentacleAnimator::OnUpdate() {
    if (!targetTransform) return;
    const Vec3 goal = isAttack && target ? target->Position() + kAbovePlayer
                                         : (lastBone ? lastBone->Position() : GetTransform().Position());
    const Vec3 from = targetTransform->Position();
    // Covers a share of the remaining gap: a frame of 0.02 s closes 0.2 of it. The clamp makes a
    // frame of 0.1 s or longer land on the goal instead of overshooting.
    targetTransform->SetPosition(from + (goal - from) * std::clamp(Time::Delta() * kEaseRate, 0.f, 1.f));
}

void BossTentacleAnimator::SetConfigs(const PlayerTailAnimatorConfigs& configs, int index) {
    // Overwrites only the TailMotion part of the animator's motion.
    static_cast<TailMotion&>(animator->motion) = configs.configsForStates.at(index);
}

void BossTentacleAnimator::SetPatrol(const PlayerTailAnimatorConfigs& configs) {
    animator->SetReaching(false);
    animator->SetWaving(true);
    SetConfigs(configs, PlayerTailAnimatorConfigs::kIdle);
    target = nullptr;
    isAttack = false;
}

void BossTentacleAnimator::SetAttack(const PlayerTailAnimatorConfigs& configs, Ref<Transform> newTarget) {
    target = newTarget;
    // The tail follows the eased point, not the player directly, so it glides over when the target
    // changes.
    animator->SetTarget(targetTransform);
    animator->SetReaching(true);
    animator->SetWaving(false);
    SetConfigs(configs, PlayerTailAnimatorConfigs::kAttack);
    isAttack = true;
}

void BossTentacles::SetAttack(int tentacleCount) {
    if (tentacles.empty()) return;
    // Asking for 0 sends one tentacle, and asking for 5 of 3 sends three. The empty check above
    // must stay, since std::clamp needs its upper bound to be no less than 1 here.
    const int count = std::clamp(tentacleCount, 1, static_cast<int>(tentacles.size()));
    const Ref<Transform> player = PlayerController::GetPlayerTransform();
    for (int index = 0; index < count; ++index) {
        if (tentacles[index]) tentacles[index]->SetAttack(*tailAnimatorConfigs, player);
    }
}

void BossTentacles::SetPatrol() {
    for (const Ref<BossTentacleAnimator>& tentacle : tentacles) {
        if (tentacle) tentacle->SetPatrol(*tailAnimatorConfigs);
    }
}

void BossTentaclePassiveAttack::Describe(Fields& fields) {
    fields("playerMovementMultiplier", playerMovementMultiplier);
    fields("bossCatchDamagePerEverySeconds", bossCatchDamagePerEverySeconds)("useTentacleCount", useTentacleCount);
    fields("bossCatchRadius", bossCatchRadius)("damagePeriod", damagePeriod);
    fields("agent", agent)("enemy", enemy)("bossTentacles", bossTentacles);
}

void BossTentaclePassiveAttack::OnStart() {
    compositeToRun = COSelector::Create()
                         ->Append(TentaclePatrolSequence())
                         ->Append(TentacleAttackSequence())
                         ->Repeat(FramePoint::Update, CORepeater::kForever, false);
    // An enabling that comes before the composite is built does nothing in StartAttack, so the
    // loop is started here as well.
    StartAttack();
}

void BossTentaclePassiveAttack::StartAttack() {
    // A held source means that the loop is already running, which keeps a second call from
    // starting another one beside it.
    if (!compositeToRun || tentacleCts) return;
    tentacleCts.emplace();
    Run(compositeToRun->Run(tentacleCts->Token()));
}

void BossTentaclePassiveAttack::StopAttack() {
    if (tentacleCts) {
        tentacleCts->Cancel();
        tentacleCts.reset();
    }
    // The cancelled loop can no longer reach Release, so a player still held must get the normal
    // speed back here.
    if (playerSpeedModified) {
        playerSpeedModified = false;
        SetPlayerMovementMultiplier(1);
    }
}

CONode BossTentaclePassiveAttack::TentaclePatrolSequence() {
    return COSequence::Create()
        ->AppendIf([this] { return playerSpeedModified; })
        ->AppendIf([this] { return GetPlayerDistance() > bossCatchRadius; })
        ->Append(COSequence::Create()->AppendAction([this] { Release(); })->ReturnSuccess());
}

// Aiming comes before the timer check, so the tentacles follow the player between blows too. The
// timer runs down only within the radius and starts at 0, so the first contact strikes at once.
CONode BossTentaclePassiveAttack::TentacleAttackSequence() {
    return COSequence::Create()
        ->Append<COIsGameState>(GameState::Running)
        ->AppendIf([this] { return GetPlayerDistance() <= bossCatchRadius; })
        ->AppendAction([this] {
            if (bossTentacles) bossTentacles->SetAttack(useTentacleCount);
        })
        ->AppendAction([this] { damageTimer -= Time::Delta(); })
        ->AppendIf([this] { return damageTimer <= 0; })
        ->AppendAction([this] { damageTimer = damagePeriod; })
        ->Append(COSequence::Create()
                     ->AppendAction([this] { Strike(); })
                     ->Append<COShakeCam>(ShakeType::Light)
                     ->AppendAction([this] {
                         SetPlayerMovementMultiplier(playerMovementMultiplier);
                         playerSpeedModified = true;
                     })
                     ->ReturnSuccess());
}

float BossTentaclePassiveAttack::GetPlayerDistance() const {
    return FlatDistance(agent->GetAgentPosition(), PlayerController::GetPlayerPosition());
}

void BossTentaclePassiveAttack::Strike() {
    REventHandler::PlayerActions::OnDamagePlayer.Invoke(bossCatchDamagePerEverySeconds * kBlowShareOfRate,
                                                        enemy->Type(), true);
}

void BossTentaclePassiveAttack::Release() {
    if (bossTentacles) bossTentacles->SetPatrol();
    SetPlayerMovementMultiplier(1);
    playerSpeedModified = false;
}

}  // namespace zarv
