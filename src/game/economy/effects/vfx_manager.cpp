/*
 * Takes a particle effect from the pool, plays it and arranges its return at once, with the lookup
 * by name as a mere step before the same path.
 */
#include "game/economy/effects/vfx_manager.h"

#include "engine/scene/object_pool.h"
#include "game/economy/configs_container.h"
#include "game/economy/effects/vfx_manager_configs.h"

namespace zarv {

ParticleSystem& VFXManager::PlayEffectWithName(const std::string& vfxName, Vec3 position, Quat rotation,
                                               Transform* parent) {
    const Template& effect = ConfigsContainer::VFXManagerConfigs().GetPrefabByName(vfxName);
    return PlayEffectWithPrefab(effect, position, rotation, parent);
}

ParticleSystem& VFXManager::PlayEffectWithPrefab(const Template& vfxPrefab, Vec3 position, Quat rotation,
                                                 Transform* parent) {
    // Particles outlive the emission, so an effect is given several times its duration to die down.
    constexpr float kDurationsUntilGone = 4;
    Object& effect = *ObjectPool::Spawn(vfxPrefab, position, rotation, parent);
    ParticleSystem& particles = effect.Require<ParticleSystem>();
    particles.Play();
    // An effect of 1.5 seconds goes back after 6. The returned reference is good only until then,
    // because the pool may hand the object out again.
    ObjectPool::Despawn(effect, kDurationsUntilGone * particles.Duration());
    return particles;
}

}  // namespace zarv
