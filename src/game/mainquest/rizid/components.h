#pragma once

namespace zarv {

class Registry;

void RegisterRizid(Registry& registry);

}  // namespace zarv
