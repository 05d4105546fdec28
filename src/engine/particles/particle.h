#pragma once

#include "engine/core/random.h"
#include "engine/particles/particle_emitter.h"

namespace zarv {

class QuadList;
struct View;

/// Where an effect stands, and how large it is.
struct EffectPose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    float scale = 1;
};

/// The chance in effects, kept apart from the game's so that what is drawn never changes what happens.
struct ParticleChance {
    RandomStream random;
    /// Each particle heads a golden angle on from the last, which spreads even a small burst all the way round.
    float heading = 0;

    /// A level unit vector.
    Vec3 NextHeading();
};

/// All of a particle is settled at its birth: what it looks like later is a function of its age, and is never stepped.
class Particle {
public:
    Particle(const ParticleEmitter& emitter, const EffectPose& pose, double birth, ParticleChance& chance);

    bool IsOverAt(double now) const { return now >= birth + lifetime; }
    /// Carries the particle along with an effect that has moved.
    void Follow(Vec3 position) { origin = position; }
    void Draw(const ParticleEmitter& emitter, double now, Color tint, const View& view, QuadList& quads) const;

private:
    Vec3 PositionAt(const ParticleEmitter& emitter, float age) const;
    /// Unit vectors toward the picture's right and top, the second longer for a streak.
    std::pair<Vec3, Vec3> AxesAt(const ParticleEmitter& emitter, float age, const View& view) const;

    double birth;
    float lifetime;
    Vec3 origin;
    float scale;
    Vec3 offset;
    Vec3 velocity;
    float size;
    /// In radians, and radians a second.
    float phase;
    float spin;
};

}  // namespace zarv
