#pragma once

#include "engine/particles/particle.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"

namespace zarv {

/// An effect of one or more emitters, on scaled time. It has no update: particles are born, backdated, only when a
/// frame that could show them is drawn, so an effect out of sight or in a run without a picture costs nothing.
/// `Play`, `Stop` and `Clear` also reach the systems on active children.
class ParticleSystem : public Drawable {
public:
    void Describe(Fields& fields) override;
    void DescribeOperations(Operations& operations) override;
    void OnEnable() override;
    void OnDisable() override;
    void Submit(RenderQueue& queue) override;

    /// Starts the effect from its beginning. A loop that is emitting goes on undisturbed.
    void Play();
    /// Ends the emission; particles that are out live on.
    void Stop();
    /// Ends the emission and removes all particles.
    void Clear();

    bool IsEmitting() const;
    /// Emitting, or so lately that a particle may still be alive.
    bool IsPlaying() const;
    /// How long the effect emits, in seconds, unless it loops.
    float Duration() const { return duration; }
    /// Sets the radius in which every emitter's particles start.
    void SetShapeRadius(float radius);
    void SetTint(Color value) { tint = value; }

private:
    /// Effects go over the markings and sprites of the scene.
    static constexpr int kEffectsOrder = 10;

    /// What one emitter has put out.
    struct Flow {
        std::vector<Particle> particles;
        /// The fraction of a particle that movement has earned and that is not yet out.
        float owed = 0;
    };

    void PlayAlone();
    void ClearAlone();
    float LongestLife() const;
    EffectPose Pose() const;
    void EmitOverTime(const ParticleEmitter& emitter, Flow& flow, const EffectPose& pose, double now);
    void EmitAlongPath(const ParticleEmitter& emitter, Flow& flow, const EffectPose& pose, double now);

    std::vector<ParticleEmitter> emitters;
    float duration = 1;
    bool loop = false;
    /// Starts as though it had long been running.
    bool prewarm = false;
    bool playOnEnable = true;
    /// Particles move with the object, where by default they are left behind in the water.
    bool follow = false;
    /// Multiplies the object's own scale, which those who spawn effects set freely.
    float scale = 1;
    Color tint;
    /// Where it is drawn, and in which order among the rest there. An effect that must be seen whatever swims over
    /// it, such as a bite at prey in the creature's arms, goes on the overlay.
    WorldLayer layer = WorldLayer::Scene;
    int sortingOrder = kEffectsOrder;

    static constexpr double kNever = -std::numeric_limits<double>::infinity();
    double startTime = kNever;
    double endTime = kNever;
    /// Births up to this moment have been made.
    double emittedUntil = kNever;
    Vec3 lastPosition{0};
    std::vector<Flow> flows;
};

}  // namespace zarv
