#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "game/player/claws/claws_targets.h"
#include "game/player/claws/crab_claws_skill_stat.h"
#include "game/player/claws/skill.h"

namespace zarv {

class CrabClawsAnimator;

/// A strike of the crab claws. The claws' attack state runs one per strike, in turn.
class CrabClawsSkill : public Skill {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// The seconds that a hit takes off that enemy's catch, from the claws' damage table; 1 without a configuration.
    static double CalculateDamageForEnemy(const std::optional<ClawsTargetKind>& kind);
    /// The bite, with `figure` as its floating text.
    static void StartVFX(const Transform& target, float figure);
    /// The swish a moment after a strike begins.
    static Task<> StartVFXBeforeAttack();

    Task<SkillStatus> Execute(CancellationToken token) override;
    /// An empty strike, done at once; the claws' own moves replace it.
    Task<> UseSkill(CancellationToken token) override;

    /// The figure that a hit shows. Made on first use.
    CrabClawsSkillStatDamage& Damage();

protected:
    Ref<CrabClawsAnimator> animator;

private:
    static constexpr float kBaseDamage = 25;

    std::unique_ptr<CrabClawsSkillStatDamage> damage;
};

/// One movement of the claws: it plays its animation state, hits what stands in its own box at the moment of impact
/// and breaks any puzzle part there.
class CrabClawsStrike : public CrabClawsSkill {
public:
    static constexpr int kMaxHits = 10;

    void Describe(Fields& fields) override;

    Task<> UseSkill(CancellationToken token) override;
    void StartAttack();

    const std::vector<Ref<IClawsTarget>>& EnemiesInRange() const { return enemiesInRange; }

protected:
    explicit CrabClawsStrike(std::string_view animationState) : animationState(animationState) {}

private:
    std::string_view animationState;
    Ref<Collider> attackCollider;
    LayerMask enemyLayer = LayerMask::All();
    std::array<Ref<Collider>, kMaxHits> hits;
    std::vector<Ref<IClawsTarget>> enemiesInRange;
    std::vector<Ref<IBreakableQuestItem>> puzzleParts;
};

class CrabClawsLeftAttack final : public CrabClawsStrike {
public:
    static constexpr std::string_view c_LeftAttack = "LeftAttack";
    CrabClawsLeftAttack() : CrabClawsStrike(c_LeftAttack) {}
};

class CrabClawsMiddleAttack final : public CrabClawsStrike {
public:
    static constexpr std::string_view c_MiddleAttack = "MiddleAttack";
    CrabClawsMiddleAttack() : CrabClawsStrike(c_MiddleAttack) {}
};

class CrabClawsRightAttack final : public CrabClawsStrike {
public:
    static constexpr std::string_view c_RightAttack = "RightAttack";
    CrabClawsRightAttack() : CrabClawsStrike(c_RightAttack) {}
};

}  // namespace zarv
