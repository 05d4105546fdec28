#pragma once

namespace zarv {

class Registry;

void RegisterModels(Registry& registry);

}  // namespace zarv
