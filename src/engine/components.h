#pragma once

namespace zarv {

class Registry;

void RegisterEngine(Registry& registry);

}  // namespace zarv
