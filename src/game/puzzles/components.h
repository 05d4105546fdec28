#pragma once

namespace zarv {

class Registry;

void RegisterPuzzles(Registry& registry);

}  // namespace zarv
