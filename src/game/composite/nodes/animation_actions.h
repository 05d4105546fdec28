/*
 * Declares nodes that play, fade to or trigger an animation; the first two differ only in whether
 * their shared cue has a transition length.
 */
#pragma once

#include "game/composite/node_effects.h"
#include "game/composite/scene/composite_object.h"

namespace zarv::inline Kesra::inline Engine::inline Composite::Actions {

class PlayAnimation : public CompositeObject {
public:
    void Describe(Fields& fields) override;

protected:
    // Protected so that CrossFade can fill in and describe the transition.
    AnimationCue cue;

private:
    std::string GetCompositeName() const override;
    Task<CompositeResult> OnRunning(CancellationToken token) override;

    bool failIfNotFound = false;
};

class CrossFade : public PlayAnimation {
public:
    // Setting any value here is what makes PlayCue fade; 0.1 stays in force unless the described
    // field replaces it.
    CrossFade() { cue.transitionDuration = kUsualTransition; }

    void Describe(Fields& fields) override;

private:
    static constexpr float kUsualTransition = 0.1f;
};

class TriggerAnimation : public InstantAction {
public:
    void Describe(Fields& fields) override;

private:
    std::string GetCompositeName() const override;
    // Needs an animator, whereas GetCompositeName copes without one.
    void Perform() override { animator->SetTrigger(trigger); }

    Ref<Animator> animator;
    std::string trigger;
};

}  // namespace zarv::inline Kesra::inline Engine::inline Composite::Actions
