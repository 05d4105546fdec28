#pragma once

namespace zarv {

class Registry;

void RegisterChutulu(Registry& registry);

}  // namespace zarv
