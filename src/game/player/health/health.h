#pragma once

#include "engine/core/event.h"
#include "game/framework/r_behaviour.h"
#include "game/vocabulary/enemy_type.h"
#include "game/vocabulary/stat_name.h"

namespace zarv {

/// The creature's hit points. The shield stat divides damage, and they grow back after a while without a hit.
class Health : public RBehaviour {
public:
    static constexpr float kRegenerateStartInterval = 3;

    void Describe(Fields& fields) override { fields("centerPoint", centerPoint); }
    void OnUpdate() override;

    void Init(float health);

    /// Below 0 after an overkill.
    float CurrentHealth() const { return currentHealth; }
    float MaxHealth() const { return maxHealth; }
    bool IsDead() const { return isDead; }

    /// Ignored while dead.
    void Damage(float damage, EnemyType enemyType);
    void Dead(EnemyType enemyType);
    /// Sets the maximum, and leaves the current health as it is.
    void SetHealth(float health);
    void FullHealth();
    void Respawn();

    Event<> onDead;
    Event<> onDamage;
    Event<> onHealthChanged;

private:
    void OnStatUpdated(StatName stat);
    void SetDefence();
    void StartRegen();
    void StopRegen() { isRegenerating = false; }
    void Regenerate();

    /// The damage text shows above it.
    Ref<Transform> centerPoint;

    float currentHealth = 0;
    float maxHealth = 0;
    bool isDead = false;
    float defenceMultiplier = 0;
    float regenStartTimer = 0;
    bool isRegenerating = false;
    float regenRate = 0;
};

}  // namespace zarv
