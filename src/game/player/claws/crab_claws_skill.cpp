/*
 * Carries one claw strike from its start to the hit. Execute awaits UseSkill, which
 * CrabClawsStrike overrides to play the animation, wait for the moment of impact and call
 * StartAttack. That gathers the targets in the box first and strikes them afterwards. The seconds
 * taken off a catch come from the damage tables, while the number floating over the enemy comes
 * from a stat figure made on first use. A cancellation passes up through Execute, so no success is
 * reported for a strike that was cut short.
 */
#include "game/player/claws/crab_claws_skill.h"

#include "game/app/bridges/feedback.h"
#include "game/economy/effects/text_manager.h"
#include "game/economy/effects/vfx_manager.h"
#include "game/player/claws/crab_claws_animator.h"
#include "game/player/claws/crab_claws_enemy_detector.h"
#include "game/player/claws/crab_claws_hits.h"
#include "game/player/claws/enemy_damages.h"

namespace zarv {

namespace {

constexpr double kSwishDelaySeconds = 0.1;
constexpr float kBiteHeight = 2;
constexpr float kTextHeight = 1;

}  // namespace

void CrabClawsSkill::Describe(Fields& fields) {
    Skill::Describe(fields);
    fields("animator", animator);
}

void CrabClawsSkill::OnCreate() {
    if (!animator) animator = FindInParents<CrabClawsAnimator>();
}

void CrabClawsSkill::OnDestroy() {
    // The figure exists only if Damage() was called, and it listens for purchases until it is
    // disposed of.
    if (damage) damage->Dispose();
}

double CrabClawsSkill::CalculateDamageForEnemy(const std::optional<ClawsTargetKind>& kind) {
    if (!kind) return 1;
    return DamageCalculatorFactory::GetDamageCalculator(kind->catchingType)
        .CalculateDamage(DamageDealerTypes::CrabClaws);
}

void CrabClawsSkill::StartVFX(const Transform& target, float figure) {
    VFXManager::PlayEffectWithName("RizidBite", target.Position() + kUp * kBiteHeight, target.Rotation());
    TextManager::ShowDamageText({figure, TextFontSize::ClawsDamage}, target.Position() + kUp * kTextHeight);
    Feedback::PlaySFX(SFXType::claws_bite);
    Feedback::Haptic(HapticPreset::LightImpact);
}

/// Not cancelled with the strike that started it.
Task<> CrabClawsSkill::StartVFXBeforeAttack() {
    co_await Delay(kSwishDelaySeconds, Clock::Scaled);
    Feedback::PlaySFX(SFXType::claws_wind);
}

Task<SkillStatus> CrabClawsSkill::Execute(CancellationToken token) {
    co_await UseSkill(token);
    co_return SkillStatus::Succeeded;
}

Task<> CrabClawsSkill::UseSkill(CancellationToken /*token*/) {
    co_return;
}

CrabClawsSkillStatDamage& CrabClawsSkill::Damage() {
    if (!damage) damage = std::make_unique<CrabClawsSkillStatDamage>(kBaseDamage, 1.f);
    return *damage;
}

void CrabClawsStrike::Describe(Fields& fields) {
    CrabClawsSkill::Describe(fields);
    fields("attackCollider", attackCollider)("enemyLayer", enemyLayer);
}

/// The hit lands `skillAnimationOffset` before the animation ends; a cancellation before it means no hit.
Task<> CrabClawsStrike::UseSkill(CancellationToken token) {
    if (animator) animator->PlayAttack(animationState);
    StartVFXBeforeAttack().Forget();
    // With a clip of 1.2 s and an offset of 0.5 the hit lands after 0.7 s. Without a clip the
    // length is 5, so it lands after 4.5 s.
    co_await Delay(SkillAnimationLength() - SkillAnimationOffset(), Clock::Scaled, token);
    StartAttack();
    // The hit has landed by now. A cancellation here does not undo it, but the attack state then
    // starts no cooldown and keeps this skill first in turn.
    co_await Delay(SkillAnimationOffset(), Clock::Scaled, token);
}

/// Puzzle parts in the box break whether or not any enemy there may be struck.
void CrabClawsStrike::StartAttack() {
    // Cleared before the collider is tested, so a strike without a box leaves EnemiesInRange()
    // empty instead of holding the last strike's targets.
    enemiesInRange.clear();
    puzzleParts.clear();
    if (!attackCollider) return;
    for (const Ref<Collider>& collider : OverlapClawBox(*attackCollider, enemyLayer, hits)) {
        const Ref<IClawsTarget> enemy = collider->FindInParents<IClawsTarget>();
        // One target may own several colliders in the box; adding it once keeps it from being hit
        // once per collider.
        if (enemy && enemy->IsActive()) AddOnce(enemiesInRange, enemy);
        if (const Ref<IBreakableQuestItem> part = collider->Find<IBreakableQuestItem>()) AddOnce(puzzleParts, part);
    }
    for (const Ref<IClawsTarget>& enemy : enemiesInRange) {
        if (!enemy || !CrabClawsEnemyDetector::IsValidForDetection(*enemy)) continue;
        enemy->TakeDamage(CalculateDamageForEnemy(enemy->ClawsKind()));
        // The hit may have removed the enemy, so the reference is tested again before its
        // transform is read.
        if (enemy) StartVFX(enemy->GetTransform(), Damage().Value());
    }
    for (const Ref<IBreakableQuestItem>& part : puzzleParts) {
        if (part) part->Break();
    }
}

}  // namespace zarv
