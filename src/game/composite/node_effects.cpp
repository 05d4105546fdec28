/*
 * Carries out placing, turning and animator playback for the tree leaves that share them. The two
 * transform functions finish at once, while PlayCue is a coroutine that may wait for fades and for
 * the state's end.
 */
#include "game/composite/node_effects.h"

#include "engine/async/wait.h"

namespace zarv {
namespace {

constexpr float kPlayedThrough = 0.99f;

}  // namespace

// A relative position is an offset in the chosen space: with `local`, (0, 1, 0) moves an object at
// local (2, 3, 0) to (2, 4, 0).
void PlaceAt(Transform& transform, Vec3 position, bool local, bool relative) {
    if (relative) position += local ? transform.LocalPosition() : transform.Position();
    local ? transform.SetLocalPosition(position) : transform.SetPosition(position);
}

void TurnTo(Transform& transform, Vec3 degrees, bool local, bool relative) {
    if (relative) degrees += local ? transform.LocalEulerAngles() : transform.EulerAngles();
    local ? transform.SetLocalEulerAngles(degrees) : transform.SetEulerAngles(degrees);
}

// The cue is taken by value, so the coroutine keeps its own copy and the lambdas can refer to it
// across the waits.
Task<bool> PlayCue(AnimationCue cue, CancellationToken token) {
    if (!cue.animator->HasState(cue.stateName, cue.layerIndex)) co_return false;

    const auto isFading = [&] { return cue.animator->IsInTransition(cue.layerIndex); };
    if (cue.transitionDuration) {
        co_await While(isFading, token);
        cue.animator->CrossFade(cue.stateName, *cue.transitionDuration, cue.layerIndex);
        // Until the fade ends, the check below could still see the outgoing state, whose other
        // name would count as finished.
        if (cue.waitComplete) co_await While(isFading, token);
    } else {
        cue.animator->Play(cue.stateName, cue.layerIndex);
    }

    if (cue.waitComplete) {
        // A state that hands over to the next one may never be seen at its very end.
        co_await Until(
            [&] {
                // A negative layer such as -1 is read as layer 0 here, while the other animator
                // calls get it unchanged.
                const AnimatorStateInfo state = cue.animator->CurrentState(std::max(cue.layerIndex, 0));
                return !state.IsName(cue.stateName) || state.normalizedTime >= kPlayedThrough;
            },
            token);
    }
    co_return true;
}

}  // namespace zarv
