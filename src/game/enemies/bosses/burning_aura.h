#pragma once

#include "engine/particles/particle_system.h"
#include "game/enemies/core/attack_danger_sign.h"
#include "game/enemies/core/enemy_controller.h"

namespace zarv {

/// Flames that come and go around an enemy in phases of equal length. While they burn, a player whose tentacle holds
/// the enemy is scorched once a second; when they go out on a held enemy, a sign counts down to the next burn.
class BurningAura : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnEnable() override { StartAttack(); }
    void OnDisable() override { StopAttack(); }

    void StartAttack();
    void StopAttack() { CancelAndDispose(); }
    bool CanBurn() const { return canBurn; }

private:
    Task<> Burn(CancellationToken token);
    void StartAnimate();
    void StopAnimate();
    void CancelAndDispose();
    void OnStateChanged();
    void SetFlames(bool on);

    float damage = 0;
    Ref<AttackDangerSign> dangerSign;
    Ref<EnemyController> enemy;
    Ref<Object> fireParticle;
    float burnDuration = 5;
    bool canBurn = false;
    /// Held while the loop may run. A loop that a bot ends keeps it, so that only a new enabling starts it again.
    std::optional<CancellationSource> burnCts;
    EnemyLocalData* localData = nullptr;
};

}  // namespace zarv
