#pragma once

namespace zarv {

class Registry;

void RegisterRocket(Registry& registry);

}  // namespace zarv
