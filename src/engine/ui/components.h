#pragma once

namespace zarv {

class Registry;

void RegisterUi(Registry& registry);

}  // namespace zarv
