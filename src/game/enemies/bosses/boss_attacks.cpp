/*
 * Builds the step sequence of each boss attack and the helpers they share. A sequence starts with
 * Preconditions, sets isAttacked once it commits, and calls ResetAttackState, whose Rest task
 * later opens the attack again. The dash and the punch commit only after closing in through
 * CheckMoveToPlayer, while the area attacks commit at once in WindUp. Blows go through HitPlayer,
 * which raises the hit count on the boss that PunchDamage reads.
 */
#include "game/enemies/bosses/boss_attacks.h"

#include "engine/core/random.h"
#include "game/app/events/r_event_handler.h"
#include "game/composite/code/co_decorators.h"
#include "game/composite/code/co_scene_leaves.h"
#include "game/composite/code/co_show_leaves.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/economy/nodes/co_play_vfx.h"
#include "game/enemies/behaviours/behaviour_nodes.h"
#include "game/enemies/bosses/boss_hunt_manager.h"
#include "game/player/controller/player_controller.h"

namespace zarv {

namespace {

constexpr float kTurnSeconds = 0.25f;
/// How far the player may move from where the boss is heading before it finds a new path.
constexpr float kAimTolerance = 0.25f;
constexpr float kDashReach = 0.5f;
constexpr float kPunchReach = 1;
constexpr int kCircles = 3;
// The dash waits this share of its rest before each circling move. With a waitAfterDamage of 4 it
// moves about 1, 2 and 3 seconds into the rest, which leaves the last second free.
constexpr float kCircleShareOfRest = 0.25f;
constexpr float kCircleShareOfRadius = 0.75f;
constexpr Vec3 kHitAbovePlayer{0, 1, 0};
constexpr Vec3 kPunchHitScale{2};
constexpr Vec3 kLaserFromAbove{0, 6, -0.5f};
constexpr Vec3 kSpawnBeamFromAbove{0, 8, -0.5f};
constexpr Vec3 kRoarAbove{0, 5, 0};

}  // namespace

void BossAttackBase::Describe(Fields& fields) {
    AgentBehaviourAI::Describe(fields);
    fields("damage", damage)("attackRange", attackRange)("waitAfterDamage", waitAfterDamage)("enemy", enemy);
}

COSequence::Chain BossAttackBase::Preconditions() {
    return COSequence::Create()
        ->Append<COIsGameState>(GameState::Running)
        ->AppendIf([this] { return !isAttacked; })
        ->AppendIf([this] { return GetPlayerDistance() <= attackRange; });
}

void BossAttackBase::ResetAttackState(float seconds) {
    // Set before the task starts, so that an OnTerminate during the rest leaves isAttacked for
    // Rest to clear.
    isResting = true;
    Run(Rest(seconds));
}

Task<> BossAttackBase::Rest(float seconds) {
    co_await Delay(seconds, Clock::Scaled);
    isAttacked = false;
    isResting = false;
}

void BossAttackBase::OnTerminate() {
    // A laser cut off in its first wait has isAttacked set but no rest running, so it is ready
    // again at once. Cut off after ResetAttackState, it still has to sit out its rest.
    if (!isResting) isAttacked = false;
}

void BossAttackBase::HitPlayer(float amount) const {
    REventHandler::PlayerActions::OnDamagePlayer.Invoke(amount, enemy->Type(), false);
    // Raised after the damage is sent, so a punch does not count itself. Dash and area hits raise
    // it too, and so make later punches heavier.
    enemy->SetDamageCounter(enemy->DamageCounter() + 1);
}

void BossAttackBase::LookAtPlayer() const {
    // The player's position is read once, so the turn does not follow a player who moves on
    // meanwhile.
    enemy->Run(enemy->DOLookAt(PlayerController::GetPlayerPosition(), kTurnSeconds, {}));
}

void BossAttackBase::PlayAtBoss(const std::string& effect, Vec3 offset, Quat rotation) const {
    VFXManager::PlayEffectWithName(effect, enemy->Position() + offset, rotation);
}

bool BossAttackBase::CheckMoveToPlayer(float reach) const {
    if (GetPlayerDistance() <= reach) return true;
    const Vec3 player = PlayerController::GetPlayerPosition();
    // The goal keeps the agent's own height, so the player's height does not shift it.
    const Vec3 goal{player.x, agent->GetAgentPosition().y, player.z};
    if (FlatDistance(agent->GetDestinationPoint(), goal) >= kAimTolerance) agent->MoveNav(goal);
    return false;
}

void BossChaseSpeeds::Describe(Fields& fields) {
    fields("nearAttackRange", nearAttackRange)("nearAttackMoveMaxSpeed", nearAttackMoveMaxSpeed);
    fields("nearAttackMoveLerpSpeed", nearAttackMoveLerpSpeed);
    fields("runMoveMaxSpeed", runMoveMaxSpeed)("runMoveLerpAmount", runMoveLerpAmount);
}

void BossChaseSpeeds::CheckMovementSpeed(EnemyAgent& agent, float playerDistance) const {
    const bool isNear = playerDistance <= nearAttackRange;
    const float target = isNear ? nearAttackMoveMaxSpeed : runMoveMaxSpeed;
    const float rate = isNear ? nearAttackMoveLerpSpeed : runMoveLerpAmount;
    const float speed = agent.GetAgentSpeed();
    // Moves the speed by a share of the gap. At speed 1, target 10, rate 3 and a frame of 0.02 s
    // the share is 0.06, giving 1.54. The clamp stops a long frame from overshooting: 0.5 s would
    // give a share of 1.5, but the speed ends at 10.
    agent.SetAgentSpeed(speed + (target - speed) * std::clamp(rate * Time::Delta(), 0.f, 1.f));
}

void BossDashAttack::Describe(Fields& fields) {
    BossAttackBase::Describe(fields);
    fields("bossCatchRadius", bossCatchRadius);
    speeds.Describe(fields);
}

CONode BossDashAttack::GetComposite() {
    const auto circle =
        COSequence::Create()->AppendWaitSeconds(waitAfterDamage * kCircleShareOfRest)->AppendAction([this] {
            Circle();
        });
    const auto dash = COSequence::Create()
                          ->AppendAction([this] { speeds.CheckMovementSpeed(*agent, GetPlayerDistance()); })
                          ->AppendIf([this] { return CheckMoveToPlayer(kDashReach); })
                          ->AppendAction([this] { Strike(); })
                          ->Append<COShakeCam>(ShakeType::VeryHard)
                          ->Append<COPlaySFX>(SFXType::gorvanth_punch)
                          ->AppendAction([this] { ResetAttackState(waitAfterDamage); })
                          ->Append(circle->ReturnSuccess()->Repeat(FramePoint::Update, kCircles, false));
    // While the player is out of reach, Strike has not run and isAttacked is still false, so the
    // preconditions let the approach go on in a later pass.
    return Preconditions()->Append(dash->ReturnSuccess());
}

void BossDashAttack::Strike() {
    SetAttacked();
    enemy->ReportLeavingArea();
    HitPlayer(damage);
    VFXManager::PlayEffectWithName("Hit", PlayerController::GetPlayerPosition() + kHitAbovePlayer);
}

void BossDashAttack::Circle() {
    // With the default bossCatchRadius of 4 the point lies at most 3 from the player.
    const Vec3 around = Random::InsideUnitSphere() * (bossCatchRadius * kCircleShareOfRadius);
    agent->MoveNav(PlayerController::GetPlayerPosition() + around);
    LookAtPlayer();
}

void BossDefaultAttack::Describe(Fields& fields) {
    BossAttackBase::Describe(fields);
    fields("bossHuntType", bossHuntType)("damageIncreaseRate", damageIncreaseRate)("bossAnimator", bossAnimator);
    speeds.Describe(fields);
}

CONode BossDefaultAttack::GetComposite() {
    // The damage lands in Punch, as soon as the boss is in reach. The shake, haptic, punch sound
    // and hit effect come after a delay and only show it. The rest starts before the last delay,
    // so the return to walking falls within it.
    const auto punch =
        COSequence::Create()
            ->AppendAction([this] { speeds.CheckMovementSpeed(*agent, GetPlayerDistance()); })
            ->AppendIf([this] { return CheckMoveToPlayer(kPunchReach); })
            ->AppendAction([this] { Punch(); })
            ->AppendAction([this] {
                if (agent->IsAgentValid()) agent->Stop();
            })
            ->Append<COPlaySFX>(SFXType::gorvanth_jump)
            ->AppendAction([this] { LookAtPlayer(); })
            ->AppendDelay(50)
            ->Append<COShakeCam>(ShakeType::VeryHard)
            ->Append<COHaptic>(HapticPreset::HeavyImpact)
            ->Append<COPlaySFX>(SFXType::gorvanth_punch)
            ->Append<COPlayVFX>("Hit", PlayerController::GetPlayerGraphicTransform(), kHitAbovePlayer, kPunchHitScale)
            ->AppendAction([this] { ResetAttackState(waitAfterDamage); })
            ->AppendDelay(300)
            ->AppendAction([this] {
                if (bossAnimator) bossAnimator->SetWalk();
            });
    return Preconditions()->Append(punch->ReturnSuccess());
}

float BossDefaultAttack::PunchDamage() const {
    // With damage 10, a rate of 2 and 3 hits dealt so far, 16 goes into the upgrade lookup.
    const float grown = damage + damageIncreaseRate * static_cast<float>(enemy->DamageCounter());
    return BossHuntManager::GetBossStats(bossHuntType, BossHuntUpgradeTypes::Damage, grown);
}

void BossDefaultAttack::Punch() {
    if (bossAnimator) bossAnimator->SetIdle();
    SetAttacked();
    HitPlayer(PunchDamage());
}

void BossAreaAttack::Describe(Fields& fields) {
    BossAttackBase::Describe(fields);
    fields("areaDamageRadius", areaDamageRadius)("bossAnimator", bossAnimator);
}

// A chain built on this must go on to ResetAttackState. Until then isAttacked stays set, and only
// OnTerminate would clear it.
COSequence::Chain BossAreaAttack::WindUp() {
    return Preconditions()
        ->AppendAction([this] { LookAtPlayer(); })
        ->AppendAction([this] { SetAttacked(); })
        ->AppendAction([this] {
            if (bossAnimator) bossAnimator->SetPunch();
        })
        ->AppendAction([this] {
            if (agent->IsAgentValid()) agent->Stop();
        });
}

// The distance is tested when the blow lands, not at the wind-up, so the player can still run out.
// At 12 from the boss with a radius of 10 there is no damage, shake or haptic, but ReturnSuccess
// lets the caller carry on to its rest.
CONode BossAreaAttack::AreaBlow(ShakeType shake) {
    return COSequence::Create()
        ->AppendIf([this] { return GetPlayerDistance() <= areaDamageRadius; })
        ->AppendAction([this] { HitPlayer(damage); })
        ->Append<COShakeCam>(shake)
        ->Append<COHaptic>(HapticPreset::HeavyImpact)
        ->ReturnSuccess();
}

// The blow comes 1.5 seconds after the beam, from waits of 1 and 0.5. The closing wait overlaps
// the rest, which has already begun.
CONode BossLaserAttack::GetComposite() {
    return WindUp()
        ->Append<COPlaySFX>(SFXType::gorvanth_slam_cry)
        ->AppendAction([this] {
            // A zero direction gives no facing to turn to, so the beam then plays unrotated.
            const Vec3 along = GetPlayerDirection();
            PlayAtBoss("BrumalothLaser", kLaserFromAbove, glm::length(along) > 0 ? LookRotation(along) : kNoRotation);
        })
        ->AppendWaitSeconds(1)
        ->Append<COPlaySFX>(SFXType::gorvanth_slam)
        ->AppendAction([this] { PlayAtBoss("BrumalothAreaDamageLaser"); })
        ->Append<COPlaySFX>(SFXType::gorvanth_ground_burning)
        ->Append<COShakeCam>(ShakeType::Medium)
        ->AppendWaitSeconds(0.5f)
        ->Append(AreaBlow(ShakeType::Hard))
        ->AppendWaitSeconds(0.25f)
        ->AppendAction([this] { ResetAttackState(waitAfterDamage); })
        ->AppendWaitSeconds(1);
}

CONode BossRoarAttack::GetComposite() {
    return WindUp()
        ->AppendAction([this] { PlayAtBoss("BrumalothRoar", kRoarAbove); })
        ->Append<COPlaySFX>(SFXType::gorvanth_slam_cry)
        ->AppendWaitSeconds(1)
        ->Append<COPlaySFX>(SFXType::gorvanth_slam)
        ->AppendAction([this] { PlayAtBoss("BrumalothAreaDamageRoar"); })
        ->Append<COShakeCam>(ShakeType::Medium)
        ->AppendWaitSeconds(0.25f)
        ->Append<COPlaySFX>(SFXType::gorvanth_slam_rocks)
        ->AppendWaitSeconds(0.25f)
        ->Append(AreaBlow(ShakeType::VeryHard))
        ->AppendWaitSeconds(0.25f)
        ->AppendAction([this] { ResetAttackState(waitAfterDamage); });
}

// Being cut off in the first 1.5 seconds means no swarm. The rest starts along with the spawner
// and the closing wait runs inside it: of a 5 second rest, about 2 are left when the sequence
// ends.
CONode BossSpawnAttack::GetComposite() {
    return WindUp()
        ->Append<COPlaySFX>(SFXType::gorvanth_slam_cry)
        ->AppendAction([this] { PlayAtBoss("BrumalothSpawn"); })
        ->AppendAction([this] { PlayAtBoss("BrumalothLaser", kSpawnBeamFromAbove); })
        ->AppendWaitSeconds(1.5f)
        ->AppendAction([this] { BossHuntManager::StartKamikazeSpawner(enemy->GetTransform()); })
        ->AppendAction([this] { ResetAttackState(waitAfterDamage); })
        ->AppendWaitSeconds(3);
}

}  // namespace zarv
