#include "game/mainquest/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterMainQuest(Registry&) {}

}  // namespace zarv
