#pragma once

namespace zarv {

class Registry;

void RegisterGame(Registry& registry);

}  // namespace zarv
