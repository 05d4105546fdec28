#pragma once

namespace zarv {

class Registry;

void RegisterShop(Registry& registry);

}  // namespace zarv
