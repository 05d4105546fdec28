#pragma once

namespace zarv {

class Registry;

void RegisterHud(Registry& registry);

}  // namespace zarv
