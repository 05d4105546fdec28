#pragma once

namespace zarv {

class Registry;

void RegisterCameras(Registry& registry);

}  // namespace zarv
