#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/render/sprite.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// How a skill's execution ended. Failures and cancellations travel as a failed or cancelled task instead.
ZARV_ENUM(SkillStatus, Pending = 0, Succeeded = 2, Faulted = 4, Canceled = 8);

/// One timed move of a weapon, timed by its animation clip.
class Skill : public RBehaviour {
public:
    /// When no clip is set.
    static constexpr float kDefaultAnimationLength = 5;

    void Describe(Fields& fields) override;

    /// In seconds.
    float SkillAnimationLength() const {
        return skillAnimationClip ? skillAnimationClip->length : kDefaultAnimationLength;
    }
    /// From the moment of impact to the end of the animation, in seconds.
    float SkillAnimationOffset() const { return skillAnimationOffset; }

    virtual Task<SkillStatus> Execute(CancellationToken token) = 0;
    virtual Task<> UseSkill(CancellationToken token) = 0;

protected:
    Sprite skillIcon;
    Asset<AnimationClip> skillAnimationClip;
    float skillAnimationOffset = 0;
    int skillPriority = 0;
};

}  // namespace zarv
