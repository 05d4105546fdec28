#pragma once

#include "game/enemies/core/base_enemy_controller.h"

namespace zarv {

/// The root of every enemy that is not a boss.
class EnemyController : public BaseEnemyController {
public:
    /// A tentacle or a bot has taken hold, even one that it then refuses.
    Event<> OnStartTakingDamage;

    /// Ignored while a bot holds it.
    void Active(TentacleController& tentacle) override;
    void Inactive() override;
    /// Bots catch whatever the level.
    void ActiveWithoutTentacle(IHunterBot& bot) override;
    void InactiveWithoutTentacle() override;

    /// Leaves the world without paying anything.
    void ReturnToPool() { localData.ReturnToPool(); }

private:
    std::unique_ptr<BaseEnemyStateHandler> CreateStateHandler() override;
    double IncomeFactor(CurrencyType currency) const override;

    void ReleaseUnlessHeld();
};

}  // namespace zarv
