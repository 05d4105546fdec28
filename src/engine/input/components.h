#pragma once

namespace zarv {

class Registry;

void RegisterInput(Registry& registry);

}  // namespace zarv
