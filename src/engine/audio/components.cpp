#include "engine/audio/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterAudio(Registry&) {}

}  // namespace zarv
