#include "engine/animation/components.h"

#include "engine/animation/tail_animator.h"
#include "engine/scene/registry.h"

namespace zarv {

void RegisterAnimation(Registry& registry) {
    registry.Add<TailAnimator>().AddSystem(Phase::Tails, &TailAnimator::StepAll);
}

}  // namespace zarv
