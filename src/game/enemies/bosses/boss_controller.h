#pragma once

#include "game/enemies/core/base_enemy_controller.h"

namespace zarv {

/// The root of every boss. Its catch bar is its health.
class BossController : public BaseEnemyController {
public:
    void Active(TentacleController& tentacle) override;
    void Inactive() override;
    /// A bot's hold counts as the player's.
    void ActiveWithoutTentacle(IHunterBot& bot) override;
    void InactiveWithoutTentacle() override { EndCatch(); }
    void Dead() override;

    bool IsPowerReviewEnemy() const { return GetConfig().isPowerReviewEnemy; }
    /// The hits that it has dealt the player, in all its lives.
    int DamageCounter() const { return damageCounter; }
    void SetDamageCounter(int hits) { damageCounter = hits; }

private:
    std::unique_ptr<BaseEnemyStateHandler> CreateStateHandler() override;
    /// For a boss the income stat is a bonus in per cent.
    double IncomeFactor(CurrencyType currency) const override;

    int damageCounter = 0;
};

}  // namespace zarv
