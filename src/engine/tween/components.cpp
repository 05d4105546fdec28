/*
 * Registers three systems that advance tweens: Fixed ones in the Physics phase, Normal ones in
 * Tweens and Late ones in Tails.
 */
#include "engine/tween/components.h"

#include "engine/scene/registry.h"
#include "engine/tween/tween_core.h"

namespace zarv {

void RegisterTweens(Registry& registry) {
    registry.AddSystem(Phase::Physics, [] { detail::AdvanceTweens(UpdateType::Fixed); });
    registry.AddSystem(Phase::Tweens, [] { detail::AdvanceTweens(UpdateType::Normal); });
    registry.AddSystem(Phase::Tails, [] { detail::AdvanceTweens(UpdateType::Late); });
}

}  // namespace zarv
