/*
 * Turns animation, tween and feedback calls into nodes of a behaviour tree. The two animation
 * leaves differ only in the `AnimationCue` they fill, and share one coroutine that plays it. The
 * tween leaf can wait for its tween, while the trigger and feedback leaves do their work in a
 * single `Perform`.
 */
#pragma once

#include "engine/tween/tween_handle.h"
#include "game/app/bridges/feedback.h"
#include "game/composite/code/co_flow_leaves.h"
#include "game/composite/node_effects.h"

// The leaves that animate and give feedback.
namespace zarv::inline Kesra::inline COComposite {

/// Fails when the animator lacks the state.
class COAnimationLeaf : public COObject {
protected:
    explicit COAnimationLeaf(AnimationCue cue) : cue(std::move(cue)) {}

private:
    Task<COResult> OnRunning(CancellationToken token) override;

    AnimationCue cue;
};

class COPlayAnimation : public COAnimationLeaf {
public:
    // Gives no transition time, which leaves the cue's own default in place.
    COPlayAnimation(Ref<Animator> source, std::string stateName, bool waitComplete = false,
                    int layerIndex = Animator::kAnyLayer)
        : COAnimationLeaf({source, std::move(stateName), layerIndex, waitComplete}) {}
};

class COCrossFade : public COAnimationLeaf {
public:
    // The cue is filled by position, with the layer third and the transition last, unlike the
    // order of the parameters here.
    COCrossFade(Ref<Animator> source, std::string stateName, bool waitComplete = false, float transitionDuration = 0.1f,
                int layerIndex = Animator::kAnyLayer)
        : COAnimationLeaf({source, std::move(stateName), layerIndex, waitComplete, transitionDuration}) {}
};

class COTriggerAnimation : public COInstantLeaf {
public:
    COTriggerAnimation(Ref<Animator> animator, std::string trigger) : animator(animator), trigger(std::move(trigger)) {}

private:
    void Perform() override { animator->SetTrigger(trigger); }

    Ref<Animator> animator;
    std::string trigger;
};

/// Plays a paused tween. Cancelling the wait kills the tween, and the leaf still succeeds.
class COTweenAction : public COObject {
public:
    COTweenAction(Tween sequence, bool waitTillComplete)
        : sequence(std::move(sequence)), waitTillComplete(waitTillComplete) {}

private:
    Task<COResult> OnRunning(CancellationToken token) override;

    // One handle serves each run of the leaf: `OnRunning` calls `Play` on it and builds no new
    // tween.
    Tween sequence;
    bool waitTillComplete;
};

// The function is part of the type, so a leaf stores only its `kind`. It has to take exactly one
// `Kind` and return nothing, since default arguments don't count through a function pointer.
template <class Kind, void (*play)(Kind)>
class COFeedbackLeaf : public COInstantLeaf {
public:
    explicit COFeedbackLeaf(Kind kind) : kind(kind) {}

private:
    void Perform() override { play(kind); }

    Kind kind;
};

using COShakeCam = COFeedbackLeaf<ShakeType, &Feedback::CameraShake>;
using COHaptic = COFeedbackLeaf<HapticPreset, &Feedback::Haptic>;
using COPlaySFX = COFeedbackLeaf<SFXType, &Feedback::PlaySFX>;

}  // namespace zarv::inline Kesra::inline COComposite
