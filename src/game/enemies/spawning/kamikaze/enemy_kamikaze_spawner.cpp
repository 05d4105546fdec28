/*
 * Moves itself to the spawn point and then releases minions from there at a fixed interval.
 * Disabling the spawner stops the rest of a swarm, and the renewed source lets it release again
 * later.
 */
#include "game/enemies/spawning/kamikaze/enemy_kamikaze_spawner.h"

#include "engine/scene/object_pool.h"
#include "game/app/bridges/feedback.h"
#include "game/enemies/spawning/kamikaze/enemy_kamikaze.h"

namespace zarv {

namespace {

constexpr float kSecondsBetweenMinions = 0.1f;

}  // namespace

void EnemyKamikazeSpawner::AsyncSpawn(const Transform& spawnPoint) {
    GetTransform().SetPose(spawnPoint.Position(), spawnPoint.Rotation());
    Run(ReleaseSwarm(releasing.Token()));
}

Task<> EnemyKamikazeSpawner::ReleaseSwarm(CancellationToken token) {
    for (int released = 0; released < configs->count; ++released) {
        Feedback::PlaySFX(SFXType::gorvanth_minion_rising);
        // The wait also precedes the first minion, so a count of 10 takes about one second.
        co_await Delay(kSecondsBetweenMinions, Clock::Scaled, token);

        // Taken only now, so that a cancelled swarm leaves no copy out of its pool.
        const Object* copy = ObjectPool::Spawn(configs->member, &GetTransform());
        // A failed spawn uses up its turn and is not tried again.
        if (!copy) continue;
        copy->GetTransform().SetLocalPosition(Vec3(0));
        EnemyKamikaze& minion = copy->Require<EnemyKamikaze>();
        // Must precede `SpawnPreparation`, which starts the life that reads them.
        minion.SetConfigs(configs);
        minion.SpawnPreparation();
    }
}

}  // namespace zarv
