#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/async/cancellation.h"

// The work that leaves of both kinds of tree have in common.
namespace zarv {

void PlaceAt(Transform& transform, Vec3 position, bool local, bool relative);
void TurnTo(Transform& transform, Vec3 degrees, bool local, bool relative);

/// An animator state to show.
struct AnimationCue {
    Ref<Animator> animator;
    std::string stateName;
    int layerIndex = 0;
    /// Waits until the state has played through once.
    bool waitComplete = false;
    /// Unset, the state cuts in. Set, it fades in over that share of its length, once any fade under way is over.
    std::optional<float> transitionDuration;
};

/// False when the animator has no such state.
Task<bool> PlayCue(AnimationCue cue, CancellationToken token);

}  // namespace zarv
