#pragma once

#include "engine/animation/animator.h"
#include "game/app/state/player_state_broker.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The triggers of the creature's animator.
struct Animations {
    static constexpr auto kIdle = "Idle";
    static constexpr auto kRun = "Run";
    static constexpr auto kSlide = "Slide";
    static constexpr auto kBeam = "Beam";
    static constexpr auto kJump = "Jump";
    static constexpr auto kVictory = "Win";
};

/// Turns player states into triggers of an animator: the one given, or else the one on its own object.
class PlayerAnimator : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("animator", animator); }
    void Construct(IPlayerStateBroker& broker);
    void OnStart() override;

    void Animate(std::string_view stateName, float duration) { animator->CrossFade(stateName, duration); }
    void SetAnimationTrigger(const std::string& name) { animator->SetTrigger(name); }

private:
    void OnPlayerState(PlayerState state);

    Ref<Animator> animator;
};

}  // namespace zarv
