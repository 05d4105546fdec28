/*
 * Runs the leaves that may have to wait, for an animation cue or a tween.
 */
#include "game/composite/code/co_show_leaves.h"

namespace zarv::inline Kesra::inline COComposite {

Task<COResult> COAnimationLeaf::OnRunning(CancellationToken token) {
    co_return co_await PlayCue(cue, std::move(token)) ? COResult::Succeed : COResult::Failed;
}

// Without `waitTillComplete` the token goes unused, and the tween plays on after the leaf
// succeeds.
Task<COResult> COTweenAction::OnRunning(CancellationToken token) {
    sequence.Play();
    if (waitTillComplete) co_await sequence.Wait(std::move(token));
    co_return COResult::Succeed;
}

}  // namespace zarv::inline Kesra::inline COComposite
