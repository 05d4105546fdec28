#pragma once

namespace zarv {

class Registry;

void RegisterApp(Registry& registry);

}  // namespace zarv
