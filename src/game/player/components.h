#pragma once

namespace zarv {

class Registry;

void RegisterPlayer(Registry& registry);

}  // namespace zarv
