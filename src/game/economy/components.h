#pragma once

namespace zarv {

class Registry;

void RegisterEconomy(Registry& registry);

}  // namespace zarv
