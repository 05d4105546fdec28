/*
 * Adds the particle component to the registry that the caller hands in.
 */
#include "engine/particles/components.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/registry.h"

namespace zarv {

void RegisterParticles(Registry& registry) {
    registry.Add<ParticleSystem>();
}

}  // namespace zarv
