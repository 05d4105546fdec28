#pragma once

namespace zarv {

class Registry;

void RegisterPhysics(Registry& registry);

}  // namespace zarv
