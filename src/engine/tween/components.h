#pragma once

namespace zarv {

class Registry;

void RegisterTweens(Registry& registry);

}  // namespace zarv
