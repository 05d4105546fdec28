#pragma once

namespace zarv {

class Registry;

void RegisterSocial(Registry& registry);

}  // namespace zarv
