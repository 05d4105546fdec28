#pragma once

namespace zarv {

class Registry;

void RegisterQuests(Registry& registry);

}  // namespace zarv
