/*
 * Fades the claws' animator into a named state and remembers that name, so that asking again for
 * the state it was last sent to does not restart the fade.
 */
#include "game/player/claws/crab_claws_animator.h"

namespace zarv {

void CrabClawsAnimator::PlayIdle() {
    if (!IsInState(c_IdleState)) TransitionToState(c_IdleState, c_DefaultTransitionDuration, 1);
}

void CrabClawsAnimator::PlayAttack(std::string_view state) {
    if (!IsInState(state)) TransitionToState(state, c_AttackTransitionDuration, 1);
}

void CrabClawsAnimator::TransitionToState(std::string_view state, float transition, float speed) {
    if (!animator) return;
    currentState = state;
    animator->SetSpeed(speed);
    animator->CrossFade(state, transition);
}

}  // namespace zarv
