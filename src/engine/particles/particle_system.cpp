/*
 * Creates, ages out and draws an effect's particles, all from within Submit. Play and Stop only
 * set the window between startTime and endTime; Submit then makes the births due since
 * emittedUntil, each with its own past birth time. All emitters measure from the same previous
 * drawn frame, so emittedUntil and lastPosition move on only after the last of them has been
 * served.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/render/render_queue.h"
#include "engine/scene/bound_call.h"
#include "engine/scene/object.h"

namespace zarv {
namespace {

/// A longer step between two drawn frames is a jump, not a swim, and leaves no trail.
constexpr float kLongestStep = 8;
// Shared by all systems, so one burst goes on from the heading where another left off.
Static<ParticleChance> chance;

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    fields("emitters", emitters)("duration", duration)("loop", loop)("prewarm", prewarm);
    fields("playOnEnable", playOnEnable)("follow", follow)("scale", scale)("tint", tint);
    fields("layer", layer)("sortingOrder", sortingOrder);
}

void ParticleSystem::DescribeOperations(Operations& operations) {
    operations("Play", this, &ParticleSystem::Play)("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    // Play would also start children whose playOnEnable is off.
    if (playOnEnable) PlayAlone();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    ClearAlone();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : FindAllInChildren<ParticleSystem>()) system->PlayAlone();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : FindAllInChildren<ParticleSystem>()) {
        // The minimum keeps an effect that has already ended, or was never played, from getting a
        // later end and counting as playing again.
        system->endTime = std::min(system->endTime, Time::Now());
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : FindAllInChildren<ParticleSystem>()) system->ClearAlone();
}

bool ParticleSystem::IsEmitting() const {
    return Time::Now() < endTime;
}

bool ParticleSystem::IsPlaying() const {
    return Time::Now() < endTime + LongestLife();
}

void ParticleSystem::SetShapeRadius(float radius) {
    for (ParticleEmitter& emitter : emitters) emitter.radius = radius;
}

void ParticleSystem::Submit(RenderQueue& queue) {
    if (!IsPlaying()) return;
    const EffectPose pose = Pose();
    float reach = 0;
    for (const ParticleEmitter& emitter : emitters) reach = std::max(reach, emitter.Reach());
    // Leaving early does not advance emittedUntil, so once the effect is back in view,
    // EmitOverTime makes up for the births missed meanwhile.
    if (!queue.IsVisible({pose.position, reach * pose.scale})) return;

    const double now = Time::Now();
    QuadList& quads = queue.WorldQuads(layer, sortingOrder, pose.position);
    // Flows match emitters by index.
    flows.resize(emitters.size());
    for (std::size_t index = 0; index < emitters.size(); ++index) {
        const ParticleEmitter& emitter = emitters[index];
        Flow& flow = flows[index];
        EmitOverTime(emitter, flow, pose, now);
        EmitAlongPath(emitter, flow, pose, now);
        // Comes after the emission, because a backdated particle with a short lifetime may be over
        // already.
        std::erase_if(flow.particles, [now](const Particle& particle) { return particle.IsOverAt(now); });
        for (Particle& particle : flow.particles) {
            if (follow) particle.Follow(pose.position);
            particle.Draw(emitter, now, tint, queue.GetView(), quads);
        }
    }
    emittedUntil = now;
    lastPosition = pose.position;
}

void ParticleSystem::PlayAlone() {
    if (loop && IsEmitting()) return;
    // Prewarming moves the start back by the longest life: with lives of up to 3 seconds, the
    // first frame shows births from the last 3.
    startTime = Time::Now() - (prewarm ? LongestLife() : 0);
    endTime = loop ? std::numeric_limits<double>::infinity() : startTime + duration;
    // Lets the bursts fire again, and keeps EmitAlongPath from drawing a trail from an outdated
    // lastPosition. Particles still out from an earlier run stay.
    emittedUntil = kNever;
}

void ParticleSystem::ClearAlone() {
    // With this end IsPlaying turns false at once, whereas ending now would keep it true for
    // another longest life.
    endTime = kNever;
    for (Flow& flow : flows) flow.particles.clear();
}

float ParticleSystem::LongestLife() const {
    float longest = 0;
    for (const ParticleEmitter& emitter : emitters) longest = std::max(longest, emitter.lifetime.y);
    return longest;
}

EffectPose ParticleSystem::Pose() const {
    const Transform& transform = GetTransform();
    // Only the x scale counts, and a mirrored object still gets a positive size.
    return {transform.Position(), transform.Rotation(), scale * std::abs(transform.WorldScale().x)};
}

void ParticleSystem::EmitOverTime(const ParticleEmitter& emitter, Flow& flow, const EffectPose& pose, double now) {
    const double opening = startTime + emitter.delay;
    // Anything born earlier would be over by now. After a minute out of view, an emitter with
    // lives of up to 2 seconds makes only the last 2 seconds' births.
    const double from = std::max(emittedUntil, now - emitter.lifetime.y);
    const double until = std::min(now, endTime);
    if (until < opening) return;

    // True only for the first pass that reaches the opening, so the burst comes once. If that pass
    // is more than a longest life late, the burst is skipped.
    if (from < opening) {
        for (int count = 0; count < emitter.burst; ++count) {
            flow.particles.emplace_back(emitter, pose, opening, *chance);
        }
    }
    if (emitter.rate <= 0) return;
    // Counts the births up to and including a moment, the first falling on the opening itself. At
    // a rate of 10, a quarter second gives 3: at 0, 0.1 and 0.2. Each frame carries on from the
    // previous count, so the frame rate neither drops nor doubles a birth.
    const auto birthsBy = [&](double time) {
        return time < opening ? 0 : static_cast<std::int64_t>((time - opening) * emitter.rate) + 1;
    };
    for (std::int64_t birth = birthsBy(from); birth < birthsBy(until); ++birth) {
        flow.particles.emplace_back(emitter, pose, opening + static_cast<double>(birth) / emitter.rate, *chance);
    }
}

void ParticleSystem::EmitAlongPath(const ParticleEmitter& emitter, Flow& flow, const EffectPose& pose, double now) {
    // After a gap longer than a life, lastPosition is too old to draw a path from.
    if (emitter.perDistance <= 0 || !IsEmitting() || now - emittedUntil > emitter.lifetime.y) return;
    const float step = glm::distance(lastPosition, pose.position);
    if (step > kLongestStep) return;

    const float earned = step * emitter.perDistance;
    // Oldest first. With 0.2 owed and 2.5 earned, 2.7 are due: one is born 0.68 of the way back,
    // one 0.28, and 0.7 stays owed. What was owed is below 1, so the share stays below 1, and with
    // nothing earned the loop does not run, which avoids a division by zero.
    for (flow.owed += earned; flow.owed >= 1; --flow.owed) {
        const float shareBack = (flow.owed - 1) / earned;
        EffectPose passed = pose;
        passed.position = Lerp(pose.position, lastPosition, shareBack);
        flow.particles.emplace_back(emitter, passed, std::lerp(now, emittedUntil, shareBack), *chance);
    }
}

}  // namespace zarv
