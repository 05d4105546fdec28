#pragma once

namespace zarv {

class Registry;

void RegisterRewards(Registry& registry);

}  // namespace zarv
