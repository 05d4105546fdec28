#pragma once

#include "engine/animation/animator.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// The moves of a boss that walks upright.
class BossHumanoidAnimator : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("animator", animator); }

    void SetWalk() { animator->SetTrigger("Walk"); }
    void SetPunch() { animator->SetTrigger("Punch"); }
    void SetIdle() { animator->SetTrigger("Idle"); }

private:
    Ref<Animator> animator;
};

}  // namespace zarv
