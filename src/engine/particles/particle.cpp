/*
 * Settles a particle's random choices once, at birth, and afterwards works out its place, size and
 * colour from its age. The constructor takes start and direction from the emitter's shape, then
 * draws the other values from the same random stream. Draw combines PositionAt and AxesAt into one
 * quad. Nothing is stepped between frames, so a particle may go undrawn for a while and still turn
 * up in the right place.
 */
#include "engine/particles/particle.h"

#include "engine/camera/view.h"
#include "engine/render/quad_list.h"

namespace zarv {
namespace {

/// In radians a second.
constexpr float kWobbleRate = 5;
/// A streak's length over its width.
constexpr float kStreakStretch = 3;
constexpr float kGoldenAngle = 2.39996f;
/// The floor is near, so a sphere throws little downward.
constexpr float kSteepestDive = -0.3f;

struct Launch {
    Vec3 offset;
    Vec3 direction;
};

Vec3 LevelDirection(float radians) {
    return {std::cos(radians), 0, std::sin(radians)};
}

/// Spheres, discs and rings stay level however the effect is turned; only a cone is aimed.
Launch ChooseLaunch(const ParticleEmitter& emitter, Quat rotation, ParticleChance& chance) {
    RandomStream& random = chance.random;
    if (emitter.shape == EmitterShape::Cone) {
        // One point of the disc picks both start and tilt, so the paths fan out: from the centre a
        // particle flies straight ahead, from the rim it leans by the full angle.
        const Vec2 spread = random.InsideUnitCircle();
        const Vec3 direction = Normalized(Vec3(spread * std::tan(glm::radians(emitter.angle)), 1));
        return {rotation * Vec3(spread * emitter.radius, 0), rotation * direction};
    }
    Vec3 direction = chance.NextHeading();
    if (emitter.shape == EmitterShape::Sphere) {
        const float rise = random.Range(kSteepestDive, 1.f);
        // The level part shrinks to keep the vector at unit length: a rise of 0.6 leaves 0.8.
        direction = direction * std::sqrt(1 - rise * rise) + kUp * rise;
    }
    // The root evens out the density over a disc's area: the inner half of the radius holds a
    // quarter of the area, and 0.25 gives 0.5.
    const float share = emitter.shape == EmitterShape::Ring ? 1 : std::sqrt(random.Value());
    return {direction * (emitter.radius * share), direction};
}

float EaseOut(float share) {
    return 1 - (1 - share) * (1 - share) * (1 - share);
}

}  // namespace

Vec3 ParticleChance::NextHeading() {
    // Wrapped to one turn, so that the float does not grow and lose precision.
    heading = std::fmod(heading + kGoldenAngle, 2 * kPi);
    return LevelDirection(heading);
}

Particle::Particle(const ParticleEmitter& emitter, const EffectPose& pose, double birth, ParticleChance& chance)
    : birth(birth), origin(pose.position), scale(pose.scale) {
    const Launch launch = ChooseLaunch(emitter, pose.rotation, chance);
    RandomStream& random = chance.random;
    lifetime = random.Range(emitter.lifetime.x, emitter.lifetime.y);
    // Offset and velocity are kept unscaled, since PositionAt scales the whole flight.
    offset = launch.offset;
    velocity = launch.direction * random.Range(emitter.speed.x, emitter.speed.y);
    size = random.Range(emitter.size.x, emitter.size.y);
    phase = random.Range(0.f, 2 * kPi);
    spin = glm::radians(random.Range(-emitter.spin, emitter.spin));
}

void Particle::Draw(const ParticleEmitter& emitter, double now, Color tint, const View& view, QuadList& quads) const {
    const auto age = static_cast<float>(now - birth);
    const float life = age / lifetime;
    // What grows does so early, like a blast; what shrinks does so late, like an ember.
    const float growth = Lerp(1.f, emitter.endSize, emitter.endSize > 1 ? EaseOut(life) : life * life);
    float halfSize = size * scale * growth / 2;
    Vec3 center = PositionAt(emitter, age);
    if (emitter.facing != ParticleFacing::Flat) {
        // Brought nearer and made smaller to match, it looks the same but is not cut off by the floor.
        const float nearness = 1 - std::min(halfSize / glm::distance(center, view.position), 0.5f);
        // A half size of 1 at distance 10 gives a nearness of 0.9, so the quad is drawn at
        // distance 9 with a half size of 0.9. The cap of 0.5 stops a large particle from coming
        // more than halfway to the eye.
        center = Lerp(view.position, center, nearness);
        halfSize *= nearness;
    }
    const auto [across, along] = AxesAt(emitter, age, view);
    const Vec3 right = across * halfSize;
    const Vec3 up = along * halfSize;

    QuadStyle style;
    style.color = Lerp(emitter.color, emitter.endColor.value_or(emitter.color), life) * tint;
    // With a fadeOut of 0.5, alpha starts to fall at half of life and is down to half at 0.75.
    // Validate keeps both divisors above 0.
    style.color.a *= Clamp01(life / emitter.fadeIn) * Clamp01((1 - life) / emitter.fadeOut);
    style.additive = emitter.additive;
    quads.AddQuad({center - right - up, center - right + up, center + right + up, center + right - up},
                  emitter.sprite.Region(), style);
}

Vec3 Particle::PositionAt(const ParticleEmitter& emitter, float age) const {
    Vec3 flight = offset + velocity * emitter.Travel(age);
    // Drag slows only the launch speed, not this part. A lift of 1 against a gravity of 2 peaks at
    // 0.25 after half a second and is back level after one.
    flight.y += (emitter.lift - emitter.gravity * age / 2) * age;
    if (emitter.wobble != 0) flight += LevelDirection(phase + kWobbleRate * age) * emitter.wobble;
    // Turned after the wobble is added and before the scale, so the whole path circles the
    // effect's origin.
    if (emitter.orbit != 0) flight = AngleAxis(emitter.orbit * age, kUp) * flight;
    return origin + flight * scale;
}

std::pair<Vec3, Vec3> Particle::AxesAt(const ParticleEmitter& emitter, float age, const View& view) const {
    if (emitter.facing == ParticleFacing::Motion) {
        // Across is square to both the flight and the view, and the second cross product lies in
        // the picture plane, so a streak keeps its length even when it flies toward the eye.
        const Vec3 across = Normalized(glm::cross(velocity, view.Forward()));
        return {across, glm::cross(view.Forward(), across) * kStreakStretch};
    }
    const bool flat = emitter.facing == ParticleFacing::Flat;
    const Vec3 right = flat ? kRight : view.Right();
    const Vec3 up = flat ? kForward : view.Up();
    // Without spin the random phase is skipped as well, and the sprite stays upright.
    if (emitter.spin == 0) return {right, up};

    const float cosine = std::cos(phase + spin * age);
    const float sine = std::sin(phase + spin * age);
    // Both axes turn by the same angle and stay square to each other: after a quarter turn, right
    // has become up and up has become left.
    return {right * cosine + up * sine, up * cosine - right * sine};
}

}  // namespace zarv
