/*
 * Lists an emitter's fields, refuses values that the particle maths cannot work with, and gives
 * the distances that drawing and culling rely on.
 */
#include "engine/particles/particle_emitter.h"

namespace zarv {

void ParticleEmitter::Describe(Fields& fields) {
    fields("sprite", sprite)("burst", burst)("rate", rate)("perDistance", perDistance)("delay", delay);
    fields("lifetime", lifetime)("shape", shape)("radius", radius)("angle", angle)("speed", speed)("drag", drag);
    fields("lift", lift)("gravity", gravity)("wobble", wobble)("orbit", orbit)("size", size)("endSize", endSize);
    fields("spin", spin)("facing", facing)("color", color)("endColor", endColor)("fadeIn", fadeIn);
    fields("fadeOut", fadeOut)("additive", additive);
}

void ParticleEmitter::Validate() const {
    // Particle::Draw divides by the lifetime and by both fades.
    if (lifetime.x <= 0 || lifetime.y < lifetime.x) throw ContentError("lifetime must be [least, most], above 0");
    if (fadeIn <= 0 || fadeOut <= 0) throw ContentError("fadeIn and fadeOut must be above 0");
}

float ParticleEmitter::Reach() const {
    const float life = lifetime.y;
    // Speed and life take the top of their ranges, and lift and gravity add up even where they
    // oppose each other.
    const float flight = speed.y * Travel(life) + std::abs(lift) * life + std::abs(gravity) * life * life / 2;
    return radius + flight + wobble + size.y * std::max(endSize, 1.f);
}

float ParticleEmitter::Travel(float age) const {
    // Speed decays exponentially, so a drag of 2 never carries a particle beyond 0.5 for each unit
    // of speed. Zero drag needs its own case to avoid dividing by zero.
    return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
}

}  // namespace zarv
