#pragma once

#include <string>

#include "engine/particles/particle_system.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Plays pooled particle effects, and takes each back once it has run.
class VFXManager : public RBehaviour {
public:
    /// The names are those of config/economy/effects.json; any other throws `ArgumentError`.
    static ParticleSystem& PlayEffectWithName(const std::string& vfxName, Vec3 position, Quat rotation = kNoRotation,
                                              Transform* parent = nullptr);
    /// The template's root has the `ParticleSystem`.
    static ParticleSystem& PlayEffectWithPrefab(const Template& vfxPrefab, Vec3 position, Quat rotation = kNoRotation,
                                                Transform* parent = nullptr);
};

}  // namespace zarv
