/*
 * Subscribes to player states and sets the matching trigger on the animator.
 */
#include "game/app/state/player_animator.h"

namespace zarv {

void PlayerAnimator::Construct(IPlayerStateBroker& broker) {
    broker.Subscribe(this, [this](PlayerState state) { OnPlayerState(state); });
}

void PlayerAnimator::OnStart() {
    if (!animator) animator = Find<Animator>();
}

void PlayerAnimator::OnPlayerState(PlayerState state) {
    // A state can arrive before `OnStart` has looked for the animator; it is then dropped, not
    // kept for later.
    if (!animator) return;
    switch (state) {
        case PlayerState::Idle: return SetAnimationTrigger(Animations::kIdle);
        case PlayerState::Running: return SetAnimationTrigger(Animations::kRun);
        case PlayerState::Jumping: return SetAnimationTrigger(Animations::kJump);
        case PlayerState::Win: return SetAnimationTrigger(Animations::kVictory);
        // These two set no trigger, so the animator carries on as it was.
        case PlayerState::SlowingDown:
        case PlayerState::Finish: return;
    }
}

}  // namespace zarv
