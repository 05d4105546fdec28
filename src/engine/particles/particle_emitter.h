#pragma once

#include "engine/core/fields.h"
#include "engine/render/sprite.h"

namespace zarv {

/// Where particles start and which way they fly. `Disc` and `Ring` lie flat and throw outward; `Cone` points forward.
ZARV_ENUM(EmitterShape, Sphere, Disc, Ring, Cone);
/// `Flat` lies level, like a ripple. `Motion` is a streak along the particle's flight.
ZARV_ENUM(ParticleFacing, Camera, Flat, Motion);

/// One kind of particle in an effect. Each `Vec2` is the least and the most of a random choice.
struct ParticleEmitter {
    Sprite sprite;
    /// How many appear at once at the start, how many each second, and how many for each unit that the effect moves.
    int burst = 0;
    float rate = 0;
    float perDistance = 0;
    /// Seconds from the effect's start to this emitter's.
    float delay = 0;
    Vec2 lifetime{1, 1};

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    /// From a cone's axis to its side, in degrees.
    float angle = 20;
    Vec2 speed{0, 0};
    /// How quickly the water takes that speed away, per second.
    float drag = 0;
    /// A steady upward speed, and a downward acceleration.
    float lift = 0;
    float gravity = 0;
    /// How far a particle weaves from side to side.
    float wobble = 0;
    /// Degrees a second around the effect's upright axis.
    float orbit = 0;

    Vec2 size{1, 1};
    /// The size at the end of life, as a multiple of that at birth.
    float endSize = 1;
    /// The fastest turn about itself, in degrees a second. With any spin, particles start at any angle.
    float spin = 0;
    ParticleFacing facing = ParticleFacing::Camera;
    Color color;
    std::optional<Color> endColor;
    /// The shares of life spent appearing and vanishing.
    float fadeIn = 0.04f;
    float fadeOut = 0.5f;
    bool additive = false;

    void Describe(Fields& fields);
    void Validate() const;
    /// No part of any particle gets farther than this from where the effect stood at its birth.
    float Reach() const;
    /// The distance covered in `age` seconds for each unit of starting speed.
    float Travel(float age) const;
};

}  // namespace zarv
