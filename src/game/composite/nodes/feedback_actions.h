/*
 * Lets a scripted sequence play sounds, vibrations, particles and camera shakes and change the
 * game's speed. The instant leaves do their work in `Perform` and succeed, while `ShakeCamera` has
 * its own coroutine so that it can wait for its series.
 */
#pragma once

#include "engine/particles/particle_system.h"
#include "engine/tween/tween_handle.h"
#include "game/app/bridges/feedback.h"
#include "game/composite/scene/composite_object.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Actions {

class PlaySound : public InstantAction {
public:
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override { return fmt::format("Play {} sound effect", sfxType); }
    void Perform() override { Feedback::PlaySFX(sfxType); }

    SFXType sfxType{};
};

class Vibrate : public InstantAction {
public:
    void Describe(Fields& fields) override;

private:
    void Perform() override { Feedback::Haptic(presetType); }

    HapticPreset presetType = HapticPreset::LightImpact;
};

class ParticlePlay : public InstantAction {
public:
    void Describe(Fields& fields) override;

private:
    void Perform() override { particle->Play(); }

    // Must be set before the node runs, as `Perform` goes straight through it.
    Ref<ParticleSystem> particle;
};

/// A series of shakes, each followed by the delay.
class ShakeCamera : public CompositeObject {
public:
    void Describe(Fields& fields) override;

private:
    Task<CompositeResult> OnRunning(CancellationToken token) override;
    Task<> Shake(CancellationToken token);

    ShakeType shakeType = ShakeType::Medium;
    // Zero or less gives no shake and no delay.
    int shakeCount = 1;
    float delay = 1;
    // When false, the node succeeds without awaiting the series.
    bool waitForComplete = false;
};

/// Runs the whole game at another speed for some unscaled seconds, without waiting for them.
class TimeMotion : public InstantAction {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Perform() override;
    void SetTimeScale(float scale) const;

    // The scale itself, not a factor on the usual one.
    float motionValue = 1;
    float motionDuration = 0;
    // Read once at creation, so a second run in mid-motion still restores the usual speed and not
    // the changed one.
    float usualScale = 1;
    // `SetTimeScale` multiplies this and not the current step, so repeated changes do not
    // compound.
    float usualFixedStep = Time::kFixedStep;
    Tween motionTimer;
};

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions
