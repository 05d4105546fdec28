#include "game/rewards/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterRewards(Registry& registry) {
    (void)registry;
}

}  // namespace zarv
