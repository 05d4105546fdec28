/*
 * Adds QuestTransform to the given registry, the one type registered here.
 */
#include "game/vocabulary/components.h"

#include "engine/scene/registry.h"
#include "game/vocabulary/quest_transform.h"

namespace zarv {

void RegisterVocabulary(Registry& registry) {
    registry.Add<QuestTransform>();
}

}  // namespace zarv
