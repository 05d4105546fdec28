#pragma once

namespace zarv {

class Registry;

void RegisterEnemies(Registry& registry);

}  // namespace zarv
