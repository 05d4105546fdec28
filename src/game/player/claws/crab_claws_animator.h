#pragma once

#include "engine/animation/animator.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Moves the claws between their rest and their three strikes. Without an animator every call does nothing.
class CrabClawsAnimator : public RBehaviour {
public:
    static constexpr float c_DefaultTransitionDuration = 0.1f;
    static constexpr float c_AttackTransitionDuration = 0.05f;
    static constexpr std::string_view c_IdleState = "Idle";

    void Describe(Fields& fields) override { fields("animator", animator); }

    void PlayIdle();
    /// Fades quickly into a strike, unless that strike is already playing.
    void PlayAttack(std::string_view state);
    bool IsInState(std::string_view state) const { return currentState == state; }
    /// `transition` is a share of the state's clip.
    void TransitionToState(std::string_view state, float transition, float speed);

private:
    Ref<Animator> animator;
    std::string currentState;
};

}  // namespace zarv
