/*
 * Enters the animation components in a registry, along with the folders of clips and controllers,
 * each with a callback that loads an asset by its address.
 */
#include "engine/animation/components.h"

#include "engine/animation/animator.h"
#include "engine/animation/idle_motion.h"
#include "engine/animation/tail_animator.h"
#include "engine/scene/registry.h"

namespace zarv {

void RegisterAnimation(Registry& registry) {
    registry.Add<Animator, IdleMotion>();
    registry.AddContentFolder(std::string(AnimationClip::kFolder),
                              [](const std::string& address) { Asset<AnimationClip>::Load(address); });
    registry.AddContentFolder(std::string(AnimatorController::kFolder),
                              [](const std::string& address) { Asset<AnimatorController>::Load(address); });
    // `StepAll` steps the enabled tails in one call, so it is added as a system.
    registry.Add<TailAnimator>().AddSystem(Phase::Tails, &TailAnimator::StepAll);
}

}  // namespace zarv
