/*
 * Runs Rizid's attacks as coroutines: chase, strike, cool down. Execute polls ChaseTargetLogic
 * until the enemy is within attackDistance, awaits the UseSkill of the derived class and then
 * starts the cooldown. The two area attacks fill _hits with a physics query, reduce it to distinct
 * enemies through CollectEnemies and pass those to Hit, while the bite damages CurrentEnemy
 * directly. Target, agent, animator and figures are all read from LocalData, which the states
 * share.
 */
#include "game/companions/companion/rizid_skills.h"

#include "engine/physics/physics.h"
#include "engine/tween/transform_tweens.h"
#include "game/app/bridges/feedback.h"
#include "game/economy/effects/text_manager.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/enemies/core/enemy.h"
#include "game/player/claws/enemy_damages.h"

namespace zarv::CompanionSystem {

namespace {

constexpr float kTextHeight = 1;
constexpr float kBiteEffectHeight = 0.5f;
constexpr float kTurnSeconds = 0.25f;
constexpr float kWaveAhead = 2;
constexpr double kFirstWaveAfterEffect = 0.5;
constexpr double kSecondWaveAfterFirst = 0.75;

void Shake() {
    Feedback::CameraShake(ShakeType::Hard);
    Feedback::Haptic(HapticPreset::HeavyImpact);
    Feedback::PlaySFX(SFXType::rizid_biting);
}

}  // namespace

Task<CompanionSkillStatus> RizidSkill::Execute(CancellationToken token) {
    // Marked unusable for the whole chase and strike; the exits that give up before a strike set
    // it back to true.
    IsUsable = false;
    while (!token.IsCancelled()) {
        if (!LocalData->followTargetPoint || !LocalData->agent.HasAgent()) {
            IsUsable = true;
            co_return CompanionSkillStatus::Faulted;
        }
        if (ChaseTargetLogic()) break;
        co_await Delay(ChaseWaitDuration, Clock::Scaled, token);
    }
    // The loop also ends when the token is cancelled. Without this throw, a cancelled chase would
    // go on to strike from wherever Rizid had got to.
    token.ThrowIfCancelled();
    co_await UseSkill(token);
    StartCooldown();
    co_return CompanionSkillStatus::Succeeded;
}

Task<> RizidSkill::UseSkill(CancellationToken /*token*/) {
    co_return;
}

bool RizidSkill::ChaseTargetLogic() {
    RizidAgent& agent = LocalData->agent;
    if (!agent.IsActiveAndEnabled()) {
        IsUsable = true;
        return false;
    }
    const Ref<IEnemy> enemy = LocalData->CurrentEnemy;
    // The enemy can leave the world between two polls, so this is tested again on every call,
    // before the enemy is dereferenced.
    if (!IsOutInTheWorld(enemy)) {
        LocalData->ActionState.SetValue(RizidActionStates::Follow);
        IsUsable = true;
        return false;
    }
    const Transform& target = enemy->GetTransform();
    if (agent.IsCloseToTarget(target, attackDistance)) {
        // Drops the path so that Rizid stands still for the strike instead of walking on to its
        // last destination.
        agent.ResetPath();
        return true;
    }
    LocalData->animator.PlayWalk();
    agent.MoveTowardsTarget(target, attackDistance);
    agent.SetDestination(target.Position());
    return false;
}

double RizidSkill::CalculateDamageForEnemy(const EnemyConfigs* config) {
    if (!config) return 1;
    // The calculator depends on the enemy's catching type, so one attack can take different
    // amounts off different enemies. ShownDamage reads another source, the stats, so the floating
    // number need not equal this result.
    return DamageCalculatorFactory::GetDamageCalculator(config->enemyCatchingType)
        .CalculateDamage(DamageDealerTypes::Rizid);
}

float RizidSkill::ShownDamage() const {
    return static_cast<float>(LocalData->stats.Damage());
}

void RizidSkill::Hit(const std::vector<Ref<IEnemy>>& enemies) const {
    const float shown = ShownDamage();
    for (const Ref<IEnemy>& enemy : enemies) {
        if (!enemy) continue;
        enemy->TakeDamage(CalculateDamageForEnemy(&enemy->GetConfig()));
        // The reference is tested again because the damage just dealt may have cleared it, and the
        // text needs the enemy's position.
        if (enemy)
            TextManager::ShowDamageText({shown, TextFontSize::RizidDamage},
                                        enemy->GetTransform().Position() + kUp * kTextHeight);
    }
}

// An enemy with several colliders is found several times: two colliders of A and one of B give {A,
// B}. The result is the shared member list, which the next call empties, so use it before
// collecting again.
std::vector<Ref<IEnemy>>& RizidSkill::CollectEnemies(int found) {
    _enemiesInRange.clear();
    for (int i = 0; i < found; ++i) {
        if (!_hits[i]) continue;
        const Ref<IEnemy> enemy = _hits[i]->FindInParents<IEnemy>();
        if (IsOutInTheWorld(enemy) && std::ranges::count(_enemiesInRange, enemy) == 0) _enemiesInRange.push_back(enemy);
    }
    return _enemiesInRange;
}

Task<> RizidBiteAttack::UseSkill(CancellationToken token) {
    const float shown = ShownDamage();
    LocalData->animator.PlayAttack(BiteAttack);
    const Ref<IEnemy> enemy = LocalData->CurrentEnemy;
    if (enemy) {
        enemy->TakeDamage(CalculateDamageForEnemy(&enemy->GetConfig()));
        const Vec3 at = enemy->GetTransform().Position();
        // Looks at the enemy at the body's own height, so that Rizid turns without tilting up or
        // down.
        if (const Ref<Transform> body = LocalData->agent.Body()) body->LookAt(Vec3(at.x, body->Position().y, at.z));
        TextManager::ShowDamageText({shown, TextFontSize::RizidDamage}, at + kUp * kTextHeight);
        VFXManager::PlayEffectWithName("RizidBite", at + kUp * kBiteEffectHeight);
        Feedback::PlaySFX(SFXType::rizid_biting);
    }
    // Waits out the animation even when there was no enemy to bite.
    co_await Delay(SkillAnimationLength(), Clock::Scaled, token);
}

Task<> RizidEarthquakeAttack::UseSkill(CancellationToken token) {
    // Taken before the delay, so the effect and the damage stay at this spot even if Rizid is
    // moved during the 1.2 seconds.
    const Vec3 centre = LocalData->agent.Body()->Position();
    LocalData->animator.PlayAttack(EarthquakeAttack);
    co_await Delay(DamageDelay, Clock::Scaled, token);
    VFXManager::PlayEffectWithName("BrumalothAreaDamageRoar", centre);
    Shake();
    _hits = {};
    const int found = Physics::OverlapSphere(centre, radius, _hits, LocalData->config.detectionLayer);
    Hit(CollectEnemies(found));
    // Waits only for the rest of the animation: one of 2 seconds leaves 0.8 after the delay of
    // 1.2.
    co_await Delay(SkillAnimationLength() - DamageDelay, Clock::Scaled, token);
}

Task<> RizidSharkWaveAttack::UseSkill(CancellationToken token) {
    const Ref<Transform> body = LocalData->agent.Body();
    if (const Ref<IEnemy> enemy = LocalData->CurrentEnemy) {
        Vec3 toward = enemy->GetTransform().Position() - body->Position();
        toward.y = 0;
        // An enemy straight above or below leaves a zero vector once y is dropped, and that cannot
        // be normalized.
        if (glm::length(toward) > 0)
            co_await tween::Rotate(body, LookRotation(glm::normalize(toward)), kTurnSeconds).Wait(token);
    }
    // Read after the turn has been awaited, so the effect runs in the new direction.
    const Vec3 start = body->Position();
    const Vec3 forward = body->Forward();
    LocalData->animator.PlayAttack(SharkWaveAttack);
    co_await Delay(DamageDelay, Clock::Scaled, token);
    VFXManager::PlayEffectWithName("RizidSharkWave", start + forward * kWaveAhead, LookRotation(forward));
    // The strikes land 1.2 + 0.5 = 1.7 and 1.7 + 0.75 = 2.45 seconds after the attack animation
    // starts. Each collects its enemies afresh, so one that stays in the box is hit twice.
    co_await Delay(kFirstWaveAfterEffect, Clock::Scaled, token);
    DoDamage();
    co_await Delay(kSecondWaveAfterFirst, Clock::Scaled, token);
    DoDamage();
    co_await Delay(SkillAnimationLength() - DamageDelay, Clock::Scaled, token);
}

void RizidSharkWaveAttack::DoDamage() {
    const Ref<Transform> body = LocalData->agent.Body();
    const Vec3 forward = body->Forward();
    Shake();
    _hits = {};
    // The box is placed by its middle, so half the length ahead makes it begin at Rizid: with
    // length 14 the centre is 7 ahead and the box covers 0 to 14.
    const Vec3 centre = body->Position() + forward * (length / 2);
    const Vec3 halfExtents(width / 2, height / 2, length / 2);
    const int found =
        Physics::OverlapBox(centre, halfExtents, LookRotation(forward), _hits, LocalData->config.detectionLayer);
    Hit(CollectEnemies(found));
}

}  // namespace zarv::CompanionSystem
