#include "game/mainquest/components.h"

#include "engine/scene/registry.h"
#include "game/mainquest/quests/components.h"

namespace zarv {

void RegisterMainQuest(Registry& registry) {
    RegisterQuests(registry);
}

}  // namespace zarv
