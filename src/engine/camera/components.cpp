#include "engine/camera/components.h"

#include "engine/scene/registry.h"

namespace zarv {

void RegisterCameras(Registry&) {}

}  // namespace zarv
