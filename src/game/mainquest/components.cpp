#include "game/mainquest/components.h"

#include "engine/scene/registry.h"
#include "game/mainquest/quests/components.h"
#include "game/mainquest/rocket/components.h"

namespace zarv {

void RegisterMainQuest(Registry& registry) {
    RegisterQuests(registry);
    RegisterRocket(registry);
}

}  // namespace zarv
