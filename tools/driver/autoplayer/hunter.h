#pragma once

#include <functional>

#include "driver/autoplayer/errand.h"
#include "game/enemies/core/base_enemy_controller.h"
#include "game/enemies/spawning/spawner_system.h"

namespace zarv {

/// Eats the best prey within reach, and carries it home when the stomach is full or the creature is hurt.
class Hunter : public Errand {
public:
    using Errand::Errand;

    Deed Pursue() override;
    /// The same, but after the members of one area only.
    Deed HuntIn(const SpawnerSystem& area);
    /// Swims to the nearest base, whatever the stomach holds.
    Deed Sell();

    static bool CanSwimTo(Vec3 place);

private:
    /// Nothing while there is room for another catch of that size and no reason to flee.
    Deed GoHomeIfDue(int roomNeeded);
    Deed Chase(const SpawnerSystem& area, const std::function<bool(const BaseEnemyController&)>& isWanted);
    const SpawnerSystem* BestGround();

    Ref<const SpawnerSystem> ground;
    double groundChosenAt = 0;
    bool isRetreating = false;
};

}  // namespace zarv
