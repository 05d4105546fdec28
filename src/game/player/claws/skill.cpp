/*
 * Names the fields that all skills share; CrabClawsSkill calls this before it adds its own.
 */
#include "game/player/claws/skill.h"

namespace zarv {

void Skill::Describe(Fields& fields) {
    fields("skillIcon", skillIcon)("skillAnimationClip", skillAnimationClip)(
        "skillAnimationOffset", skillAnimationOffset)("skillPriority", skillPriority);
}

}  // namespace zarv
