#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider.h"
#include "game/companions/companion/companion_skill.h"
#include "game/companions/companion/rizid_local_data.h"

namespace zarv {
struct EnemyConfigs;
}

namespace zarv::CompanionSystem {

/// One of Rizid's attacks: it walks Rizid up to the current enemy, strikes, and cools down again.
class RizidSkill : public CompanionSkill<RizidLocalData> {
public:
    static constexpr int kMostHits = 50;

    Task<CompanionSkillStatus> Execute(CancellationToken token) override;
    Task<> UseSkill(CancellationToken token) override;
    void OnSkillStateUpdated() override { RizidEvents::OnSkillStateUpdated.Invoke(*this); }

protected:
    /// The catch seconds that a hit takes off, from the companion's damage table; 1 without a configuration.
    static double CalculateDamageForEnemy(const EnemyConfigs* config);
    /// The building's figure, shown over each enemy hit.
    float ShownDamage() const;
    /// Hits every enemy in `enemies` once, with its floating text.
    void Hit(const std::vector<Ref<IEnemy>>& enemies) const;
    /// The active enemies on the detection layers among the colliders found, each once.
    std::vector<Ref<IEnemy>>& CollectEnemies(int found);

    std::array<Ref<Collider>, kMostHits> _hits;
    std::vector<Ref<IEnemy>> _enemiesInRange;

private:
    /// True once the enemy is within reach; false while walking toward it, and when the chase has to give up.
    bool ChaseTargetLogic();
};

/// Bites the current enemy.
class RizidBiteAttack final : public RizidSkill {
public:
    static constexpr std::string_view BiteAttack = "BiteAttack";

    Task<> UseSkill(CancellationToken token) override;
};

/// Shakes the ground: every enemy within `radius` of where Rizid stood when it began is hit.
class RizidEarthquakeAttack final : public RizidSkill {
public:
    static constexpr std::string_view EarthquakeAttack = "EarthquakeAttack";
    static constexpr double DamageDelay = 1.2;

    void Describe(Fields& fields) override {
        RizidSkill::Describe(fields);
        fields("radius", radius);
    }
    Task<> UseSkill(CancellationToken token) override;

    float radius = 0;
};

/// Sends a wave ahead that hits everything in a long box in front of Rizid, twice.
class RizidSharkWaveAttack final : public RizidSkill {
public:
    static constexpr std::string_view SharkWaveAttack = "SharkWaveAttack";
    static constexpr double DamageDelay = 1.2;

    void Describe(Fields& fields) override {
        RizidSkill::Describe(fields);
        fields("length", length)("width", width)("height", height);
    }
    Task<> UseSkill(CancellationToken token) override;
    /// One wave, from where Rizid stands and looks now.
    void DoDamage();

    float length = 14;
    float width = 4.5f;
    float height = 2;
};

}  // namespace zarv::CompanionSystem
