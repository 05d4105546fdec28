#pragma once

#include "game/enemies/spawning/patterns/spawner_countdown_pattern.h"

namespace zarv {

/// Brings one member back each time its countdown runs out.
class SpawnerTimerPattern : public SpawnerCountdownPattern {
public:
    void SpawnAllEnemies() override;

private:
    Task<> StartSpawnRoutine() override;
    const Transform* TimerPlace() const override;
    void CreditElapsedPeriods() const;
};

}  // namespace zarv
