/*
 * Declares the framework's registration function, needing only a forward declaration of Registry.
 */
#pragma once

namespace zarv {

class Registry;

void RegisterFramework(Registry& registry);

}  // namespace zarv
